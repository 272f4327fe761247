/*
 * Writes small files into the fixture's res and data folders and checks what the table, asset,
 * cache and preference classes make of them. Keyed tables can be read again on request, while a
 * static list table reads its file at the first inst() and keeps it, so its file has to be written
 * before that call. The classes reached through inst() are shared by the whole process; tests that
 * use them therefore reset them, or take back what they registered, instead of counting on a fresh
 * object. Shipped files lie under res, and files under data either shadow them or stand in when
 * nothing is shipped.
 */
#include <gtest/gtest.h>

#include "framework/data/AssetsManager.h"
#include "framework/data/CacheManager.h"
#include "framework/data/CgDataBase.h"
#include "framework/data/StaticListTable.h"
#include "framework/data/TableParamSetting.h"
#include "framework/data/UtilsTableData.h"
#include "platform/PlayerPrefs.h"
#include "tests/framework/StoreFixture.h"

namespace {

class Tables : public StoreFixture {};

// Counts the hook calls a keyed table makes while loading.
class CountingTable : public CgDataBase {
 public:
  // Kept in call order, so one comparison checks both the order and the skipped names.
  std::vector<std::string> added;
  int starts = 0, ends = 0;
  void InitStart() override { ++starts; }
  void AddToDoOther(const std::string& key, const JsonData&) override { added.push_back(key); }
  void InitEnd() override { ++ends; }
};

// The defaults differ from the 0 and empty text of a plain int and string, so a test can tell an
// untouched field from one that was filled with nothing.
struct Row {
  int id = -1;
  std::string cn = "none";
};
// Each field is filled by its own call, so a mistyped id does not stop cn from being read.
void from_json(const JsonData& j, Row& r) {
  UtilsJson::FillField(j, "id", r.id);
  UtilsJson::FillField(j, "cn", r.cn);
}

// The class passes itself to the base, which gives each list type its own inst(). kResource
// carries no extension: "table/Rows" is read from table/Rows.json.
class RowList : public StaticListTable<RowList, Row> {
 public:
  static constexpr const char* kResource = "table/Rows";
};
// No test writes this resource, so its instance shows what an absent file gives: an empty list.
class MissingList : public StaticListTable<MissingList, Row> {
 public:
  static constexpr const char* kResource = "table/NoSuchTable";
};
class RenamedList : public StaticListTable<RenamedList, Row> {
 public:
  static constexpr const char* kResource = "table/Renamed";
  static constexpr bool kThroughAssets = true;
  // Edits the raw text before it is parsed, so {"name":"改"} arrives as {"cn":"改"} and Row needs no
  // second member name. The quotes are part of the search, so a longer name that merely contains
  // the word is left alone.
  static std::string PrepareText(std::string text) { return UtilsString::ReplaceAll(text, "\"name\"", "\"cn\""); }
  void AfterLoad() { loaded = true; }
  bool loaded = false;
};

// copies tells a loaded object (0) from one that went through the test's cloner (1).
struct Sprite {
  std::string path;
  int copies = 0;
};

}  // namespace

TEST_F(Tables, KeyedTableLoadsInDocumentOrderAndReloads) {
  Write(res / "table/cfg.json", R"({"b":{"v":1},"":{"v":0},"a":{"v":2}})");
  CountingTable t;
  t.SetPath("table/cfg", false);
  // The empty name counts as an entry here, although AddToDoOther below was called for only two of
  // the three.
  EXPECT_EQ(t.Count(), 3);
  EXPECT_EQ(t.added, (std::vector<std::string>{"b", "a"})) << "empty names skipped";
  EXPECT_EQ(t.starts, 1);
  EXPECT_EQ(t.ends, 1);
  ASSERT_NE(t.GetData("a"), nullptr);
  EXPECT_EQ((*t.GetData("a"))["v"], 2);
  EXPECT_EQ(t.GetData("zz"), nullptr);
  t.SetPath("table/other", true);
  EXPECT_EQ(t.Load_Path, "table/cfg") << "a set path is kept";
  EXPECT_TRUE(t.IsResources);

  // ReLoad reads again only when no map is held; Reset always does.
  Write(res / "table/cfg.json", R"({"c":{"v":3}})");
  // The file now holds only "c", but the map from the first load is still there, so "a" must
  // survive this call.
  t.ReLoad("");
  EXPECT_NE(t.GetData("a"), nullptr);
  t.Reset();
  EXPECT_EQ(t.GetData("a"), nullptr);
  EXPECT_NE(t.GetData("c"), nullptr);
  EXPECT_EQ(t.Count(), 1);
  // Dropping the map is what makes the next ReLoad read. A path without a file then leaves an
  // empty map.
  t.ClearAllDatas();
  t.ReLoad("table/missing");
  EXPECT_TRUE(t.AllDatas().empty());

  // SaveData writes the entries under the installation data folder.
  t.ClearAllDatas();
  // Assigned directly, because SetPath keeps a path that is already set. ReLoad("") then reads
  // from this path.
  t.Load_Path = "table/cfg";
  t.ReLoad("");
  ASSERT_TRUE(t.SaveData());
  // The output starts with the UTF-8 byte order mark, breaks the line after each opening brace and
  // ends with a newline. The name is quoted and the number is not.
  EXPECT_EQ(FileText(res / "table/cfg.txt"), "\xEF\xBB\xBF{\n\"c\":{\n\"v\":3}}\n");
}

// The columns str_Key, int_Value and str_Des fill Key, Value and Des. Values are converted
// leniently: the text "5" becomes 5, "many" becomes 0, and a missing str_Key leaves Key empty.
TEST_F(Tables, ParameterRowsByTopLevelName) {
  Write(res / "table/paramSetting.json",
        R"({"Life":{"str_Key":"Life","int_Value":3,"str_Des":"生命"},
            "Tool_Times":{"str_Key":"tools","int_Value":"5"},
            "Bad":{"int_Value":"many"}})");
  TableParamSetting& t = TableParamSetting::Inst();
  t.Reset();  // the instance may have been made before this test's resources folder was set
  ASSERT_NE(t.GetDataCs("Tool_Times"), nullptr) << "found under its top-level name, not str_Key";
  EXPECT_EQ(t.GetDataCs("Tool_Times")->Key, "tools");
  EXPECT_EQ(t.GetDataCs("Tool_Times")->Value, 5);
  EXPECT_EQ(t.GetDataCs("tools"), nullptr);
  EXPECT_EQ(t.GetDataCs("Life")->Des, "生命");
  EXPECT_EQ(t.GetDataCs("Bad")->Value, 0);
  EXPECT_EQ(t.GetDataCs("Bad")->Key, "");
  EXPECT_EQ(t.AllDataCsBases().size(), 3u);
  // Sorted by name, "Bad" would come first; "Life" in front shows that the rows keep document
  // order.
  EXPECT_EQ(t.AllDataCsBases().begin()->first, "Life");
  EXPECT_EQ(t.GetData("Life"), nullptr) << "only the typed rows are kept";
  EXPECT_EQ(t.Count(), 3);

  // A data-folder copy shadows the shipped table.
  Write(data / "table/paramSetting.txt", R"({"Life":{"int_Value":9}})");
  t.Reset();
  EXPECT_EQ(t.GetDataCs("Life")->Value, 9);
  // The data copy replaces the shipped table as a whole. Rows are not merged, so a row found only
  // in the shipped file is gone.
  EXPECT_EQ(t.GetDataCs("Tool_Times"), nullptr);
  // With both copies removed the reset finds nothing to read, which also leaves the shared
  // instance empty for whatever runs next.
  std::filesystem::remove(res / "table/paramSetting.json");
  std::filesystem::remove(data / "table/paramSetting.txt");
  t.Reset();
  EXPECT_TRUE(t.AllDataCsBases().empty());
}

// In both text forms "|" closes an entry rather than separating two, so the writers end with one
// and the readers ignore a tail that lacks it.
TEST_F(Tables, PreferenceTextForms) {
  EXPECT_EQ(UtilsTableData::TableToString(std::map<int, int>{{0, 5}, {3, 1}}), "0,5|3,1|");
  EXPECT_EQ(UtilsTableData::ListToString(std::vector<int>{4, 7}), "4|7|");
  struct TableCase {
    const char* text;
    std::map<int, int> want;
  };
  // Unreadable numbers become 0, so "a,5|" gives {0: 5}. An entry without a comma is skipped, as
  // "7" is in "7|2,x|", and so is an empty one. Numbers after the second are ignored, and a
  // repeated key takes its last value: "1,2|1,3|" gives {1: 3}.
  const TableCase tables[] = {{"0,5", {}},          {"0,5|", {{0, 5}}}, {"a,5|", {{0, 5}}},   {"1,2|1,3|", {{1, 3}}},
                              {"7|2,x|", {{2, 0}}}, {"", {}},           {"1,2,3|", {{1, 2}}}, {"|4,4|", {{4, 4}}}};
  for (const TableCase& c : tables) EXPECT_EQ(UtilsTableData::GetIntIntDatasFromString(c.text), c.want) << c.text;
  struct ListCase {
    const char* text;
    std::vector<int> want;
  };
  // An unreadable item keeps its place as 0, so "4|x|9|" still has three items, while the unclosed
  // 2 in "1|2" is dropped.
  const ListCase lists[] = {{"7|", {7}}, {"7", {}}, {"4|x|9|", {4, 0, 9}}, {"", {}}, {"1|2", {1}}};
  for (const ListCase& c : lists) EXPECT_EQ(UtilsTableData::GetIntListFromString(c.text), c.want) << c.text;

  UtilsTableData::SaveDatas("tbl", std::map<int, int>{{2, 8}});
  UtilsTableData::SaveDatas("lst", std::vector<int>{1, 2});
  // Reloading between the save and the reads means the values must come back from the store and
  // not just from memory.
  plat::PlayerPrefs::Reload();
  EXPECT_EQ(plat::PlayerPrefs::GetString("tbl"), "2,8|");
  EXPECT_EQ(UtilsTableData::GetIntIntDatasFromCache("tbl"), (std::map<int, int>{{2, 8}}));
  EXPECT_EQ(UtilsTableData::GetIntListFromCache("lst"), (std::vector<int>{1, 2}));
  EXPECT_TRUE(UtilsTableData::GetIntListFromCache("").empty());
  EXPECT_TRUE(UtilsTableData::GetIntIntDatasFromCache("absent").empty());
}

TEST_F(Tables, AssetsManagerTextPackagesAndRegisteredKinds) {
  AssetsManager& am = AssetsManager::inst();
  Write(res / "table/hello.txt", "shipped");
  EXPECT_EQ(am.LoadText("table/hello", "def"), "shipped");
  EXPECT_EQ(am.LoadText("table/none", "def"), "def");
  // A package file under <data>/resources is the fallback when nothing is shipped.
  Write(data / "resources/table/none", "from package");
  EXPECT_EQ(am.LoadText("table/none", "def"), "from package");
  EXPECT_EQ(am.LoadText("../escape", "def"), "def");

  // A kind registered by the layer that owns it, with its own cloner.
  int loads = 0;
  // The loader captures loads by reference while the manager outlives this test, so the kind must
  // be unregistered before the test returns.
  am.RegisterLoader<Sprite>(
      [&](const std::string& path) -> std::shared_ptr<Sprite> {
        ++loads;
        return path.starts_with("sprites/") ? std::make_shared<Sprite>(Sprite{path, 0}) : nullptr;
      },
      {},
      [](const std::shared_ptr<Sprite>& s) {
        return std::make_shared<Sprite>(Sprite{s->path, s->copies + 1});
      });
  EXPECT_TRUE(am.HasLoader<Sprite>());
  EXPECT_EQ(am.Load<Sprite>("sprites/cell")->path, "sprites/cell");
  // The second argument asks for a clone; the cloner raises copies from 0 to 1.
  EXPECT_EQ(am.Load<Sprite>("sprites/cell", true)->copies, 1);
  EXPECT_EQ(am.Load<Sprite>("ui/none"), nullptr);
  // One call for each of the three requests: the repeated path was loaded again, and the refused
  // "ui/none" reached the loader too.
  EXPECT_EQ(loads, 3);
  am.UnregisterLoader<Sprite>();
  EXPECT_EQ(am.Load<Sprite>("sprites/cell"), nullptr) << "no loader: nothing";
  // getClone without a cloner copies.
  auto a = am.Load<TextAsset>("table/hello", false), b = am.Load<TextAsset>("table/hello", true);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(b->text, "shipped");

  int gcs = 0;
  // The hook also holds a reference to a local. Its handle is used to remove it between the two GC
  // calls, so only the first one counts.
  int hook = am.AddGCHook([&] { ++gcs; });
  am.GC();
  am.RemoveGCHook(hook);
  am.GC();
  EXPECT_EQ(gcs, 1);
}

TEST_F(Tables, CacheManagerGroups) {
  using IntMap = std::map<int, int>;
  CacheManager& cm = CacheManager::inst();
  // The first request for a pair of numbers creates an empty package; later requests for the same
  // pair and type return that same one.
  auto m = cm.GetCachePackage<IntMap>(1, 2);
  (*m)[5] = 6;
  EXPECT_EQ(cm.GetCachePackage<IntMap>(1, 2), m);
  EXPECT_NE(cm.GetCachePackage<IntMap>(1, 3), m);
  auto other = cm.GetCachePackage<std::map<std::string, double>>(1, 2);
  EXPECT_TRUE(other->empty()) << "a package of another type is replaced";
  // The request for the other type took over the slot (1, 2), so asking for IntMap again replaces
  // it once more and does not bring m back.
  EXPECT_NE(cm.GetCachePackage<IntMap>(1, 2), m);
  cm.ClearGroup(1);
  // Clearing a group that holds nothing is allowed.
  cm.ClearGroup(99);
  EXPECT_TRUE(cm.GetCachePackage<IntMap>(1, 2)->empty());
}

TEST_F(Tables, StaticListTablesLoadOnceWithRowDefaults) {
  Write(res / "table/Rows.json", R"({"list":[{"id":1,"cn":"一"},{"id":2},{"cn":"三","extra":0},{"id":"bad"},{}]})");
  // This first access loads the table, so the file above has to be in place already.
  RowList& rows = RowList::inst();
  ASSERT_EQ(rows.list.size(), 5u);
  EXPECT_EQ(rows.list[0].cn, "一");
  EXPECT_EQ(rows.list[1].cn, "none") << "a missing member keeps the field's default";
  EXPECT_EQ(rows.list[2].id, -1);
  EXPECT_EQ(rows.list[3].id, -1) << "a mistyped member is logged and keeps the default";
  // Only the mistyped "bad" is logged. Missing members and the unknown "extra" pass silently.
  EXPECT_EQ(log.Errors().size(), 1u);
  Write(res / "table/Rows.json", R"({"list":[]})");
  EXPECT_EQ(&RowList::inst(), &rows);
  EXPECT_EQ(RowList::inst().list.size(), 5u) << "never reloaded";

  EXPECT_TRUE(MissingList::inst().list.empty());
  // FromText builds a table apart from the shared instance. Empty text, cut-off text and a "list"
  // that is not an array all give an empty list.
  EXPECT_TRUE(RowList::FromText("").list.empty());
  EXPECT_TRUE(RowList::FromText("{\"list\":").list.empty());
  EXPECT_TRUE(RowList::FromText("{\"list\":{}}").list.empty());
  // An item that is not an object still takes up a row, so positions in the list match positions
  // in the document.
  EXPECT_EQ(RowList::FromText("{\"list\":[3, {\"id\":4}]}").list.size(), 2u);

  // The package file has no extension, unlike the shipped files.
  Write(data / "resources/table/Renamed", R"({"list":[{"id":7,"name":"改"}]})");
  RenamedList& renamed = RenamedList::inst();
  ASSERT_EQ(renamed.list.size(), 1u) << "through AssetsManager, so the package fallback applies";
  EXPECT_EQ(renamed.list[0].cn, "改");
  EXPECT_TRUE(renamed.loaded);
}
