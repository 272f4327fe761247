/*
 * Pins down how UtilsJson reads, lists and edits documents, mostly in the cases where the input is
 * missing, null or of the wrong kind. The readers are lenient: a missing member gives the caller's
 * default, while a member that is present but unreadable gives 0. Names are returned in document
 * order, never sorted. The last test also takes a ParamSettingData row through its own writing and
 * reading.
 */
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "framework/data/ParamSettingData.h"
#include "framework/data/UtilsJson.h"
#include "tests/support/LogCapture.h"

namespace {
JsonData J(const char* text) { return JsonData::parse(text); }
}  // namespace

// Names and texts lose their quotes, so the result is meant for display or comparison and cannot
// be parsed back. A null pointer and a null value both give empty text.
TEST(UtilsJson, ToJsonGivesBareTexts) {
  EXPECT_EQ(UtilsJson::ToJson(nullptr), "");
  EXPECT_EQ(UtilsJson::ToJson(JsonData("数独")), "数独");
  EXPECT_EQ(UtilsJson::ToJson(JsonData(-12)), "-12");
  EXPECT_EQ(UtilsJson::ToJson(J(R"({"a":"x","b":[1,2]})")), "{a:x,b:[1,2]}");
  EXPECT_EQ(UtilsJson::ToJson(JsonData("it's")), "it's") << "single quotes stay";
  EXPECT_EQ(UtilsJson::ToJson(JsonData()), "");
}

TEST(UtilsJson, MemberReadsUseDefaultsOnlyForMissingMembers) {
  const JsonData doc = J(R"({"n":7,"s":"42","abc":"abc","f":1.5,"obj":{"k":"v","m":2},"nul":null,"big":3000000000,
                            "list":"1, 2,x,4","b":true})");
  struct IntCase {
    const char* key;
    int def;
    int want;
  };
  // Only a missing or null member takes the default. The text "42" is converted, but 1.5 is not
  // cut down to 1, and 3000000000 exceeds the int limit of 2147483647; both give 0, as do true and
  // an object.
  const IntCase ints[] = {{"n", -1, 7},    {"s", -1, 42},  {"abc", -1, 0}, {"f", -1, 0},  {"missing", -1, -1},
                          {"nul", -1, -1}, {"big", -1, 0}, {"b", -1, 0},   {"obj", -1, 0}};
  for (const IntCase& c : ints) EXPECT_EQ(UtilsJson::GetIntFromKey(doc, c.key, c.def, true), c.want) << c.key;
  EXPECT_EQ(UtilsJson::GetIntFromKey(nullptr, "n", 9, true), 9);
  EXPECT_EQ(UtilsJson::GetIntFromKey(JsonData::array({1}), "n", 9, true), 9) << "not an object: member missing";
  // The same member that was too big for an int fits here.
  EXPECT_EQ(UtilsJson::GetLongFromKey(doc, "big", 0, true), 3000000000LL);
  EXPECT_FLOAT_EQ(UtilsJson::GetFloatFromKey(doc, "f", 0, true), 1.5f);
  EXPECT_FLOAT_EQ(UtilsJson::GetFloatFromKey(doc, "missing", 2.25f, true), 2.25f);

  EXPECT_EQ(UtilsJson::GetStringFromKey(doc, "s", "d", true), "42");
  EXPECT_EQ(UtilsJson::GetStringFromKey(doc, "obj", "d", true), "{k:v,m:2}");
  EXPECT_EQ(UtilsJson::GetStringFromKey(doc, "missing", "d", true), "d");
  EXPECT_EQ(UtilsJson::GetStringFromKey(nullptr, "s", "d", true), "d");
  // A null member reads as empty text, not as the default, unlike the int reader above.
  EXPECT_EQ(UtilsJson::GetStringFromKey(doc, "nul", "d", true), "");

  // Spaces around an item are tolerated, and the unreadable x becomes 0 so that later items keep
  // their positions.
  EXPECT_EQ(UtilsJson::GetListIntFromKey(doc, "list"), (std::vector<int>{1, 2, 0, 4}));
  EXPECT_TRUE(UtilsJson::GetListIntFromKey(doc, "missing").empty());
  // Each character of the last argument is a separator by itself; ";," is not matched as a pair.
  EXPECT_EQ(UtilsJson::GetListIntFromString("3;4,5", ";,"), (std::vector<int>{3, 4, 5}));

  const JsonData def = JsonData("default");
  // The addresses are compared because the default is handed back as the same object, not as a
  // copy, so it has to outlive the result.
  EXPECT_EQ(UtilsJson::GetJsonDataFromKey(nullptr, "n", &def, true), &def);
  EXPECT_EQ(UtilsJson::GetJsonDataFromKey(doc, "missing", &def, true), nullptr) << "missing member: nothing";
  EXPECT_EQ(*UtilsJson::GetJsonDataFromKey(doc, "n", &def, true), 7);
  EXPECT_EQ(*UtilsJson::GetJsonDataFromKeyErg(&doc, {"obj", "k"}, &def, true), "v");
  // The path form differs from GetJsonDataFromKey: a missing step returns the default instead of
  // null.
  EXPECT_EQ(UtilsJson::GetJsonDataFromKeyErg(&doc, {"obj", "zz"}, &def, true), &def);
  // A member holding null is still present.
  EXPECT_TRUE(UtilsJson::hasKey(doc, "nul", true));
  EXPECT_FALSE(UtilsJson::hasKey(doc, "zz", true));
  EXPECT_EQ(UtilsJson::TOInt(&doc["n"]), 7);
  EXPECT_EQ(UtilsJson::TOLong(&doc["abc"]), 0);
  EXPECT_FLOAT_EQ(UtilsJson::ToFloat(&doc["s"]), 42.0f);
}

TEST(UtilsJson, KeysInDocumentOrder) {
  LogCapture log;
  const JsonData doc = J(R"({"z":1,"ip_list2":"b","a":2,"ip_list1":"a","name":"n"})");
  EXPECT_EQ(UtilsJson::GetAllKeys(doc, true), (std::vector<std::string>{"z", "ip_list2", "a", "ip_list1", "name"}));
  EXPECT_EQ(UtilsJson::GetAllKeyStrings(doc), UtilsJson::GetAllKeys(doc, true));
  EXPECT_TRUE(UtilsJson::GetAllKeys(nullptr, true).empty());
  EXPECT_TRUE(UtilsJson::GetAllKeyStrings(nullptr).empty());
  // A null document is a normal empty case and stays silent, while the array below is a wrong kind
  // of input and logs one error.
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(UtilsJson::GetAllKeyStrings(JsonData::array({1, 2})).empty());
  EXPECT_EQ(log.Errors().size(), 1u);

  // Names are matched by how they begin. ip_list2 stands first in the document, so its value "b"
  // comes before "a".
  EXPECT_EQ(UtilsJson::GetSameKeyStringFromKeys(doc, "ip_list"), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(UtilsJson::GetSameKeyStringFromKeys(doc, "nope").empty());
  // The extra list is returned when no name matches.
  EXPECT_EQ(UtilsJson::GetSameKeyStringFromKeys(doc, "nope", std::vector<std::string>{"192.168.0.1"}),
            (std::vector<std::string>{"192.168.0.1"}));
  // Returns the matching names, where the call above returns their values.
  EXPECT_EQ(UtilsJson::GetSameKeys(&doc, "ip_"), (std::vector<std::string>{"ip_list2", "ip_list1"}));
  EXPECT_EQ(UtilsJson::GetSameKeyJsonDataFromKeys(&doc, "ip_list1"), (std::vector<JsonData>{"a"}));
}

TEST(UtilsJson, BuildingAndEditingDocuments) {
  EXPECT_EQ(UtilsJson::GetListString(std::vector<int>{4, 7, -1}), "4,7,-1");
  // The cast picks the pointer overload; a null list gives empty text.
  EXPECT_EQ(UtilsJson::GetListString(static_cast<const std::vector<int>*>(nullptr)), "");
  std::vector<std::shared_ptr<std::string>> items{std::make_shared<std::string>("a"), nullptr,
                                                  std::make_shared<std::string>("b")};
  EXPECT_EQ(UtilsJson::GetListString(items), "a,b") << "null items skipped";
  EXPECT_EQ(UtilsJson::GetVector3String(1.0f, -2.5f, 0.0f), "1,-2.5,0");

  EXPECT_EQ(UtilsJson::AddJsonData(J(R"({"a":1})"), J(R"({"b":2})")), J(R"({"a":1,"b":2})"));
  EXPECT_EQ(UtilsJson::AddJsonData(JsonData::object(), J(R"({"b":2})")), J(R"({"b":2})")) << "empty side";
  JsonData doc = J(R"({"a":1,"b":{"c":2},"d":3})");
  // Edits the document in place and removes the member together with everything below it.
  UtilsJson::ClearByKey(doc, "b");
  EXPECT_EQ(doc, J(R"({"a":1,"d":3})"));

  auto row = std::make_shared<ParamSettingData>();
  row->Key = "Life";
  row->Value = 3;
  row->Des = "生命";
  EXPECT_EQ(row->ToJson(), R"({"Key":"Life","Value":3,"Des":"生命"})");
  std::map<int, std::shared_ptr<ParamSettingData>> rows{{1, row}, {2, nullptr}};
  // The int keys become text names, and the null row is left out instead of being written as null.
  EXPECT_EQ(UtilsJson::DictionaryToJson(rows), J(R"({"1":{"Key":"Life","Value":3,"Des":"生命"}})"));
  ParamSettingData back;
  back.LoadFromJson(J(R"({"Key":"Life","Value":"3"})"));
  EXPECT_EQ(back.Key, "Life");
  // The text "3" is accepted for a number, and the absent Des stays empty.
  EXPECT_EQ(back.Value, 3);
  EXPECT_EQ(back.Des, "");
}
