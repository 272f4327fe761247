// The weight puzzle editor on its template: the entry text, opening a puzzle, the input reading rules, adding
// and deleting, and a save that the game can read back and that names the puzzles that are not sound.
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "minigames/weight/WeightEditorMgr.h"
#include "minigames/weight/logic/WeightLvlMgr.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "tests/support/LogCapture.h"
#include "ui/windows/UIManager.h"

using plat::Engine;

namespace {

class WeightEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Debug::SetEcho(false);
    Engine::Reset();
    UIManager::inst().Reset();
    UIManager::inst().Init();
    root = std::filesystem::temp_directory_path() / ("weight_editor_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    oldData = plat::Application::persistentDataPath();
    oldRes = plat::Application::resourcesPath();
    plat::Application::persistentDataPath(root.string());
    plat::Application::resourcesPath(PUZZLE_TEST_RESOURCES);
    ed = WeightEditorMgr::inst();
    ed->Show();
    Engine::inst().Step(1.0f / 60);
  }
  void TearDown() override {
    plat::Application::persistentDataPath(oldData);
    plat::Application::resourcesPath(oldRes);
    std::filesystem::remove_all(root);
    WeightLvlMgr::inst().InitFromText("");
  }
  std::vector<WeightEditorLvlItem*> Entries() {
    std::vector<WeightEditorLvlItem*> out;
    for (auto& r : ed->lv->items) out.push_back(dynamic_cast<WeightEditorLvlItem*>(r.get()));
    return out;
  }
  std::vector<WeightEditorBCItem*> BalanceEntries() {
    std::vector<WeightEditorBCItem*> out;
    for (auto& r : ed->balancesList->items) out.push_back(dynamic_cast<WeightEditorBCItem*>(r.get()));
    return out;
  }
  // A group of its own with one puzzle, open in the editor.
  void OpenFreshPuzzle() {
    ed->AddGroup();
    ed->AddLvl();
    ed->OpenLvl(0);
    ASSERT_NE(ed->curData(), nullptr);
  }

  std::filesystem::path root;
  std::string oldData, oldRes;
  WeightEditorMgr* ed = nullptr;
};

}  // namespace

TEST_F(WeightEditor, ListsAGroupsPuzzlesAndOpensOne) {
  const auto& group = WeightLvlMgr::inst().lvls[0].balances;
  auto entries = Entries();
  ASSERT_EQ(entries.size(), group.size() + 1);
  EXPECT_EQ(entries[0]->txt->text(), "1.(" + std::to_string(group[0].weight) + ")" + group[0].Text());
  // The last entry only adds.
  EXPECT_FALSE(entries.back()->btnOpen->gameObject()->activeSelf());
  EXPECT_TRUE(entries.back()->btnAdd->gameObject()->activeSelf());
  EXPECT_EQ(WeightEditorData({*ParseWeightBalances("1+2>3,2=4"), 3, 0}).Text(), "1.(3)1+2>3,2=4");

  ed->OpenLvl(1);
  EXPECT_TRUE(ed->lvlContent->activeSelf());
  EXPECT_FALSE(ed->lvls->activeSelf());
  EXPECT_EQ(ed->ans->text(), std::to_string(group[1].weight));
  EXPECT_EQ(BalanceEntries().size(), group[1].list.size() + 1);
  ASSERT_EQ(ed->gameUi->wraps.size(), group[1].list.size());
  ed->OnReturn();
  EXPECT_TRUE(ed->lvls->activeSelf());
  EXPECT_EQ(ed->curData(), nullptr);
}

TEST_F(WeightEditor, SetReadsTheInputsAndTheTabSetsTheStateAtOnce) {
  OpenFreshPuzzle();
  ed->AddBalance();
  for (int i = 0; i < 5; ++i) Engine::inst().Step(1.0f / 60);
  // A new balance is "left heavier" and its tab says so, also once the screen has run a few frames.
  for (auto* bc : BalanceEntries())
    if (bc->index >= 0) {
      EXPECT_EQ(ed->curData()->list[static_cast<size_t>(bc->index)].weight, WeightType::Left);
      EXPECT_EQ(bc->tab->CurSelected, 0);
    }
  auto bcs = BalanceEntries();
  ASSERT_EQ(bcs.size(), 3u);
  bcs[0]->left->text("2+x+ 3");
  bcs[0]->right->text("");
  bcs[1]->left->text("5");
  bcs[1]->right->text("1,4");
  ed->ans->text("five");
  bcs[1]->tab->SetIndexSelected(1);
  EXPECT_EQ(ed->curData()->list[1].weight, WeightType::Same);
  ed->SetFromInputs();
  const WeightLvlUnitData& d = *ed->curData();
  // Unreadable numbers read as 0; an empty input keeps the pan.
  EXPECT_EQ(d.Text(), "2+0+3>2,5=1+4");
  EXPECT_EQ(d.weight, 0);
  ed->ans->text("5");
  ed->SetFromInputs();
  EXPECT_EQ(d.weight, 5);

  ed->DeleteBalance(0);
  EXPECT_EQ(ed->curData()->Text(), "5=1+4");
  ed->OnLvl();
  EXPECT_EQ(Entries().size(), 2u);
  ed->DeleteLvl(0);
  EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(WeightEditor, SaveWritesALevelFileTheGameReadsAndNamesUnsoundPuzzles) {
  const size_t groups = WeightLvlMgr::inst().lvls.size();
  OpenFreshPuzzle();
  LogCapture log;
  ASSERT_TRUE(ed->Save());
  // The new puzzle (1>2 answered 0) is not sound and is named; the shipped ones all are.
  const std::string where = std::to_string(groups + 1) + ".1";
  EXPECT_NE(ed->status->text().find("× " + where), std::string::npos) << ed->status->text();
  EXPECT_TRUE(log.Has(plat::LogType::Warning, where));

  ed->ans->text("1");
  ed->SetFromInputs();
  ASSERT_TRUE(ed->Save());
  EXPECT_EQ(ed->status->text().find("×"), std::string::npos) << ed->status->text();
  auto text = plat::Files::ReadAll((root / "NewGames/3_Weigth/Lvl/Resources/lvls_Weight.txt").string());
  ASSERT_TRUE(text);
  WeightLvlMgr read;
  read.InitFromText(*text);
  EXPECT_EQ(read.lvls.size(), groups + 1);
  EXPECT_EQ(read.lvls.back().balances.at(0).Text(), "1>2");
  EXPECT_EQ(read.lvls.back().balances.at(0).weight, 1);
}
