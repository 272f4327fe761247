#include <gtest/gtest.h>

#include "framework/data/FromJson.h"
#include "framework/data/UtilsJson.h"
#include "platform/PlayerPrefs.h"
#include "tests/framework/StoreFixture.h"

namespace {

const char* kBom = "\xEF\xBB\xBF";

JsonData J(const char* text) { return JsonData::parse(text); }

class DataStore : public StoreFixture {
 protected:
  std::optional<JsonData> Load(const std::string& name, bool checkResources = false) {
    return FromJson::LoadAsJsonDataFromResources(name, checkResources, false);
  }
  bool Save(const std::string& rel, const JsonData& doc, const std::string& mode = FromJson::MODE_COVER) {
    return FromJson::SaveFromJsonData(rel, doc, data.string() + "/", mode, "\n");
  }
};

}  // namespace

TEST_F(DataStore, LineLayoutOfTheFileFormat) {
  const std::string compact = R"({"cp":3,"content":"123","list":{"1":{"a":1},"2":{"a":2}}})";
  EXPECT_EQ(FromJson::ToLines(compact),
            (std::vector<std::string>{"{", "\"cp\":3,", "\"content\":\"123\",", "\"list\":{", "\"1\":{", "\"a\":1",
                                      "},", "\"2\":{", "\"a\":2}}}"}));
  // An array of objects breaks before each closing brace that starts a sibling.
  EXPECT_EQ(FromJson::ToLines(R"({"s":[{"a":1},{"a":2}]})"),
            (std::vector<std::string>{"{", "\"s\":[{", "\"a\":1", "},{", "\"a\":2}]}"}));

  ASSERT_TRUE(Save("Data/Sudoku/cp_3", J(compact.c_str())));
  EXPECT_EQ(FileText(data / "Data/Sudoku/cp_3.txt"),
            std::string(kBom) +
                "{\n\"cp\":3,\n\"content\":\"123\",\n\"list\":{\n\"1\":{\n\"a\":1\n},\n\"2\":{\n\"a\":2}}}\n");
}

TEST_F(DataStore, RoundTripKeepsTheDocumentAndStoresTextAsUtf8) {
  JsonData doc = J(R"({"name":"第一章","index":2,"unlockIndex":-1,"score":12.5,"won":true,"none":null,
                      "content":"530070000600195000","kowned":[0,1,4],
                      "sudokus":[{"index":0,"time":61,"kowned":"0,1,2"},{"index":1,"time":0}],"nested":{"a":{"b":{}}}})");
  ASSERT_TRUE(Save("Data/Sudoku/cp_0", doc));
  std::string file = FileText(data / "Data/Sudoku/cp_0.txt");
  EXPECT_NE(file.find("第一章"), std::string::npos) << "no \\u escapes in the file";
  EXPECT_EQ(Load("Data/Sudoku/cp_0"), doc);
  EXPECT_EQ(Load(data.string() + "/Data/Sudoku/cp_0.txt"), doc) << "a full path under the data folder";
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataStore, DataFileShadowsTheShippedResourceThenEmptyObject) {
  EXPECT_EQ(Load("Data/Sudoku/daily"), JsonData::object()) << "neither file nor resource";
  Write(res / "Data/Sudoku/daily.txt", R"({"cp":1,"from":"resource"})");
  EXPECT_EQ(Load("Data/Sudoku/daily"), J(R"({"cp":1,"from":"resource"})"));
  Write(data / "Data/Sudoku/daily.txt", std::string(kBom) + "{\n\"cp\":2,\n\"from\":\"data\"}\n");
  EXPECT_EQ(Load("Data/Sudoku/daily"), J(R"({"cp":2,"from":"data"})"));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataStore, ResourcesPrefixIsStrippedForFileAndResource) {
  Write(res / "table/paramSetting.json", R"({"Life":{"int_Value":3}})");
  EXPECT_EQ(Load("Resources/table/paramSetting", true), J(R"({"Life":{"int_Value":3}})"));
  Write(data / "table/paramSetting.txt", R"({"Life":{"int_Value":5}})");
  EXPECT_EQ(Load("Resources/table/paramSetting", true), J(R"({"Life":{"int_Value":5}})"));
  // Without the resource fallback flag the prefix stays in the resource path.
  std::filesystem::remove(data / "table/paramSetting.txt");
  EXPECT_EQ(Load("Resources/table/paramSetting", false), JsonData::object());
}

TEST_F(DataStore, UnreadableFilesAreLoggedAndTreatedAsAbsent) {
  Write(res / "Data/rec.txt", R"({"from":"resource"})");
  const std::string bad[] = {
      "{\n\"a\":1,\n",                      // torn write
      std::string(kBom),                    // only a byte-order mark
      "{\"a\":\"\\u0022\"}",                // an escape that resolves to a stray quote
      "{\"a\":\"\xC3\x28\"}",               // malformed UTF-8
      std::string("{\"a\":\"x\0y\"}", 11),  // a control character inside a string
  };
  for (const std::string& text : bad) {
    log.Clear();
    Write(data / "Data/rec.txt", text);
    EXPECT_EQ(Load("Data/rec"), J(R"({"from":"resource"})")) << text;
    EXPECT_EQ(log.Errors().size(), 1u) << text;
  }
  std::filesystem::remove(res / "Data/rec.txt");
  Write(data / "Data/rec.txt", "not json");
  EXPECT_EQ(Load("Data/rec"), JsonData::object());
  // A shipped resource that does not parse is logged too and gives an empty object.
  log.Clear();
  Write(res / "table/broken.txt", "{oops");
  EXPECT_EQ(Load("table/broken"), JsonData::object());
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(DataStore, WriteModes) {
  ASSERT_TRUE(Save("rec", J(R"({"a":1,"b":2})")));
  // cover: the whole file is replaced.
  ASSERT_TRUE(Save("rec", J(R"({"c":3})"), FromJson::MODE_COVER));
  EXPECT_EQ(Load("rec"), J(R"({"c":3})"));
  // update: members of the file that the new document lacks stay; shared ones are overwritten.
  ASSERT_TRUE(Save("rec", J(R"({"a":1,"b":2})")));
  ASSERT_TRUE(Save("rec", J(R"({"b":20,"d":4})"), FromJson::MODE_UPDATE));
  EXPECT_EQ(Load("rec"), J(R"({"a":1,"b":20,"d":4})"));
  // update of a file that does not exist, or does not parse, writes the document itself.
  ASSERT_TRUE(Save("fresh", J(R"({"x":1})"), FromJson::MODE_UPDATE));
  EXPECT_EQ(Load("fresh"), J(R"({"x":1})"));
  Write(data / "torn.txt", "{\"x\":");
  ASSERT_TRUE(Save("torn", J(R"({"y":2})"), FromJson::MODE_UPDATE));
  EXPECT_EQ(Load("torn"), J(R"({"y":2})"));

  // append: the append string, then the new lines, after the old contents; a new file gets neither the
  // append string nor a byte-order mark.
  ASSERT_TRUE(FromJson::SaveFromJsonData("log", J(R"({"n":1})"), data.string() + "/", FromJson::MODE_APPEND, "--\n"));
  EXPECT_EQ(FileText(data / "log.txt"), "{\n\"n\":1}\n");
  ASSERT_TRUE(FromJson::SaveFromJsonData("log", J(R"({"n":2})"), data.string() + "/", FromJson::MODE_APPEND, "--\n"));
  EXPECT_EQ(FileText(data / "log.txt"), "{\n\"n\":1}\n--\n{\n\"n\":2}\n");
}

TEST_F(DataStore, TargetPathForms) {
  // Full file path form, a folder without its final slash, and a relative folder (under the data folder).
  ASSERT_TRUE(FromJson::SaveFromJsonData(J(R"({"k":1})"), data.string() + "/Data/Sudoku/endless.txt"));
  EXPECT_EQ(Load("Data/Sudoku/endless"), J(R"({"k":1})"));
  ASSERT_TRUE(FromJson::SaveFromJsonData("custom", J(R"({"k":2})"), data.string() + "/Data/Sudoku"));
  EXPECT_EQ(Load("Data/Sudoku/custom"), J(R"({"k":2})"));
  ASSERT_TRUE(FromJson::SaveFromJsonData("cp_1.txt", J(R"({"k":3})"), "Data/Sudoku/"));
  EXPECT_EQ(Load("Data/Sudoku/cp_1"), J(R"({"k":3})"));
  EXPECT_TRUE(std::filesystem::exists(data / "Data/Sudoku/cp_1.txt")) << "\".txt\" is not doubled";
  // Without a byte-order mark when asked; an unknown encoding is refused.
  ASSERT_TRUE(FromJson::SaveFromJsonData("plain", J(R"({"k":4})"), data.string() + "/", "cover", "\n", "utf-8-nobom"));
  EXPECT_EQ(FileText(data / "plain.txt"), "{\n\"k\":4}\n");
  EXPECT_FALSE(FromJson::SaveFromJsonData("plain", J(R"({"k":5})"), data.string() + "/", "cover", "\n", "gbk"));
  EXPECT_EQ(Load("plain"), J(R"({"k":4})"));
}

TEST_F(DataStore, ADocumentTheFormatCannotCarryIsRefusedAndTheOldFileKept) {
  ASSERT_TRUE(Save("rec", J(R"({"name":"ok"})")));
  const std::string before = FileText(data / "rec.txt");
  for (const char* bad : {R"({"name":"say \"hi\""})", R"({"name":"two\nlines"})", R"({"name":"back\\slash"})",
                          R"({"name":"tab\there"})"}) {
    log.Clear();
    EXPECT_FALSE(Save("rec", J(bad))) << bad;
    EXPECT_EQ(log.Errors().size(), 1u) << bad;
    EXPECT_EQ(FileText(data / "rec.txt"), before) << bad;
  }
  // Text layout markers inside plain strings are fine: reading joins the lines back.
  JsonData tricky = J(R"({"s":"a,\"b"})");
  tricky["s"] = "x,{y}:{z},w";
  ASSERT_TRUE(Save("rec", tricky));
  EXPECT_EQ(Load("rec"), tricky);
}

TEST_F(DataStore, SaveKeyGoesToThePreferenceStore) {
  ASSERT_TRUE(
      FromJson::SaveFromJsonData("pref", J(R"({"v":"数","n":1})"), data.string() + "/", "cover", "\n", "", "cacheKey"));
  EXPECT_FALSE(std::filesystem::exists(data / "pref.txt"));
  EXPECT_EQ(plat::PlayerPrefs::GetString("cacheKey"), R"({"v":"数","n":1})");
  EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("cacheKey", false, true), J(R"({"v":"数","n":1})"));
  // Nothing stored: nothing comes back; a stored text that does not parse: logged, nothing.
  EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("missingKey", false, true), std::nullopt);
  plat::PlayerPrefs::SetString("badKey", "{\"v\":");
  EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("badKey", false, true), std::nullopt);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(DataStore, LoadAsJsonDataFromAFolder) {
  // Through the data folder (the usual form)...
  Write(data / "Data/a.txt", R"({"x":1})");
  EXPECT_EQ(FromJson::LoadAsJsonData("Data/a"), J(R"({"x":1})"));
  // ...or from an explicit folder, which gets its "/" and the name its ".txt".
  Write(root / "other/b.txt", std::string(kBom) + "{\n\"y\":2}\n");
  EXPECT_EQ(FromJson::LoadAsJsonData("b", (root / "other").string(), false), J(R"({"y":2})"));
  EXPECT_EQ(FromJson::LoadAsJsonData("nothing", (root / "other").string(), false), JsonData::object());
  // The installation data folder (the shipped resources) when no folder is given.
  Write(res / "setup.txt", R"({"local":1})");
  EXPECT_EQ(FromJson::LoadAsJsonData("setup", "", false), J(R"({"local":1})"));
  // A parse failure there is a plain log line naming the folder.
  Write(root / "other/c.txt", "{");
  EXPECT_EQ(FromJson::LoadAsJsonData("c.txt", (root / "other").string() + "/", false), JsonData::object());
  EXPECT_TRUE(log.Has(plat::LogType::Log, "url=" + (root / "other").string() + "/\n"));
}

TEST_F(DataStore, LoadParentPathReadsEveryTxtFile) {
  Write(data / "dir/a.txt", R"({"a":1})");
  Write(data / "dir/B.TXT", R"({"b":2})");
  Write(data / "dir/c.json", R"({"c":3})");
  Write(data / "dir/d.txt", "{");
  auto all = FromJson::LoadParentPathAsJsonData((data / "dir").string());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all["a"], J(R"({"a":1})"));
  EXPECT_EQ(all["B"], J(R"({"b":2})"));
  EXPECT_EQ(all["d"], JsonData::object());
}
