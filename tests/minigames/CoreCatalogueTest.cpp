// The catalogue: best scores, the three-step selection with its back button and back key, and the switch that
// lets the main menu open it.
#include <gtest/gtest.h>

#include "minigames/core/CalOtherGameOverPanel.h"
#include "minigames/core/MiniGamesSetup.h"
#include "minigames/core/MoreGameSettingMgr.h"
#include "minigames/core/OtherGameMainWindow.h"
#include "platform/PlayerPrefs.h"
#include "sudoku/play/MainSceneWindow.h"
#include "sudoku/play/MenuHooks.h"
#include "sudoku/play/MoreGameWindow.h"
#include "tests/minigames/CoreFixture.h"
#include "ui/windows/WindowManager.h"

namespace {

// Replaces the three functions that would open a game with recorders, so a test can see which
// game, mode and difficulty were chosen without opening a game panel.
class CoreCatalogueTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    // The recorders capture this, so they may be called only while the fixture object exists.
    CalGameExt::Open24 = [this] { ++opened24; };
    CalGameExt::OpenSinglePanel = [this](int g, int m, int h) { single = {g, m, h}; };
    CalGameExt::OpenDoublePanel = [this](int g) { doubleGame = g; };
  }
  OtherGameMainWindow* Open() {
    auto* w = OtherGameMainWindow::inst();
    w->Show();
    Frames(2);
    return w;
  }
  static ListItem* Item(ListView* l, int i) { return l->GetListItem(i); }
  // A Ref whose list is gone counts as not shown.
  static bool Shown(const plat::Ref<ListView>& l) { return l && l->gameObject()->activeSelf(); }

  // doubleGame starts at -1 because 0 is a valid game position, so an unwanted call cannot go
  // unnoticed.
  int opened24 = 0, doubleGame = -1;
  std::vector<int> single;
};

TEST_F(CoreCatalogueTest, BestScoresAreKeptPerGameModeAndDifficultyAndOnlyRaised) {
  // The key is made of game, mode and difficulty in that order, which keeps the best of each
  // combination apart.
  EXPECT_EQ(CalGameExt::getBestKey(0, 0, 0), "Cal_OG_0_0_0");
  CalGameExt::SetBestScore(1, 2, 3, 0);
  EXPECT_FALSE(plat::PlayerPrefs::HasKey("Cal_OG_1_2_3")) << "a first best of 0 is not stored";
  EXPECT_EQ(CalGameExt::GetBestScore(1, 2, 3), 0);
  CalGameExt::SetBestScore(1, 2, 3, 7);
  // A lower score than the stored 7 is ignored.
  CalGameExt::SetBestScore(1, 2, 3, 4);
  EXPECT_EQ(CalGameExt::GetBestScore(1, 2, 3), 7);
  EXPECT_EQ(CalGameExt::GetBestScore(1, 2, 2), 0);
}

// Walks through the lists in one long session. Each tap depends on the list left showing by the
// one before, so steps cannot be moved or dropped on their own.
TEST_F(CoreCatalogueTest, TheListsLeadFromGameToModeToDifficulty) {
  auto* w = Open();
  ASSERT_EQ(w->gameList->items.size(), 6u);
  ASSERT_EQ(w->modeList->items.size(), 4u);
  ASSERT_EQ(w->hardList->items.size(), 4u);
  auto* first = dynamic_cast<OtherGamesItem*>(Item(w->gameList.get(), 0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(TextOf(first->title[0].get()), Txt("数方块"));
  EXPECT_EQ(first->img->color, w->gameColors->GetColor(0));
  EXPECT_TRUE(Shown(w->gameList));
  EXPECT_FALSE(Shown(w->modeList));

  // The 24 game opens at once and the catalogue stays on the game list.
  TapNode(Item(w->gameList.get(), 5)->gameObject());
  EXPECT_EQ(opened24, 1);
  EXPECT_TRUE(Shown(w->gameList));
  EXPECT_EQ(CalGameExt::stage, CalGameExt::MainPanelStage::Game);

  // Position 1 is remembered as the chosen game and turns up again in doubleGame and in the first
  // number of single.
  TapNode(Item(w->gameList.get(), 1)->gameObject());
  EXPECT_EQ(CalGameExt::stage, CalGameExt::MainPanelStage::Mode);
  EXPECT_TRUE(Shown(w->modeList));
  EXPECT_FALSE(Shown(w->gameList));
  // Two players skip the difficulty list.
  TapNode(Item(w->modeList.get(), 3)->gameObject());
  EXPECT_EQ(doubleGame, 1);
  // The mode list stays after a two-player choice, which is why another mode can be tapped
  // straight away.
  EXPECT_TRUE(Shown(w->modeList));
  TapNode(Item(w->modeList.get(), 1)->gameObject());
  EXPECT_EQ(CalGameExt::stage, CalGameExt::MainPanelStage::Hard);
  TapNode(Item(w->hardList.get(), 3)->gameObject());
  EXPECT_EQ(single, (std::vector<int>{1, 1, 3})) << "the label Master plays difficulty 3";
  EXPECT_TRUE(Shown(w->hardList));

  // The back button steps back one list at a time, then closes.
  TapNode(w->btnClose->gameObject());
  EXPECT_TRUE(Shown(w->modeList));
  EXPECT_FALSE(Shown(w->hardList));
  TapNode(w->btnClose->gameObject());
  EXPECT_TRUE(Shown(w->gameList));
  EXPECT_EQ(CalGameExt::stage, CalGameExt::MainPanelStage::Game);
  TapNode(w->btnClose->gameObject());
  EXPECT_FALSE(w->isShowing);

  // Shown again: the lists are not wired a second time and the last list stays.
  w = Open();
  TapNode(Item(w->gameList.get(), 0)->gameObject());
  TapNode(Item(w->modeList.get(), 0)->gameObject());
  // A doubled tap handler would run the choice twice; one tap on each list has to lead exactly one
  // list further.
  EXPECT_TRUE(Shown(w->hardList));
  // The back key (delivered to the top window) closes the catalogue from any list.
  WindowManager::inst().topWindow()->DoPauseKey();
  EXPECT_FALSE(w->isShowing);
  w = Open();
  // Closing with the back key leaves the stage where it was, so the catalogue opens on the
  // difficulty list again. The back button could only close it from the game list.
  EXPECT_TRUE(Shown(w->hardList));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(CoreCatalogueTest, TheCatalogueCreatesItsPanelsHidden) {
  Open();
  // Both the window's own flag and its object are checked, since a panel could be marked as hidden
  // and still be drawn.
  for (Window* p : std::vector<Window*>{OtherGamePanel::inst(), CalOtherGameOverPanel::inst()}) {
    EXPECT_FALSE(p->isShowing);
    EXPECT_FALSE(p->gameObject()->activeSelf());
  }
}

// The switch arrives as text, is stored in the preferences and is read back by Init. Off leads the
// button to MoreGameWindow, on to the catalogue.
TEST_F(CoreCatalogueTest, TheRemoteSwitchDecidesWhatTheMoreGamesButtonOpens) {
  minigames::InstallMenuHooks();
  auto& mgr = MoreGameSettingMgr::inst();
  mgr.Init();
  EXPECT_FALSE(mgr.HasGame) << "no stored switch";
  MainSceneWindow::inst()->btnMoreGameClick();
  Frames(30);
  EXPECT_TRUE(MoreGameWindow::inst()->isShowing) << "the promotion list";
  // exists() comes first, so inst() is called only when there is a window to ask.
  EXPECT_FALSE(WindowInst<OtherGameMainWindow>::exists() && OtherGameMainWindow::inst()->isShowing);
  MoreGameWindow::inst()->Hide();

  struct Case {
    std::string ext;
    bool has;
  };
  // The order matters: each off case but one follows an on or off state left by the row before, so
  // empty text after {"more":1} shows that missing data turns the switch off. The last row leaves
  // 1 stored for the Init below.
  for (const Case& c : {Case{R"({"more":1})", true}, Case{"", false}, Case{R"({"more":0})", false},
                        Case{"not json", false}, Case{R"({"more":1})", true}}) {
    menu_hooks::MiniGamesSetData(c.ext);
    EXPECT_EQ(mgr.HasGame, c.has) << c.ext;
    // The default -1 separates a stored 0 from nothing stored.
    EXPECT_EQ(plat::PlayerPrefs::GetInt(MoreGameSettingMgr::Key, -1), c.has ? 1 : 0) << c.ext;
  }
  // Clearing the flag by hand imitates a new start, so only the stored value can turn it on again.
  mgr.HasGame = false;
  mgr.Init();
  EXPECT_TRUE(mgr.HasGame) << "read back at the next start";
  MainSceneWindow::inst()->btnMoreGameClick();
  EXPECT_TRUE(OtherGameMainWindow::inst()->isShowing);
  // Takes out the hooks installed at the top, so tests that follow find the menu without them.
  menu_hooks::MiniGamesSlots() = {};
}

}  // namespace
