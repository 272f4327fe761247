// The menus and panels on their shipped templates: the level list from saved progress, the settings
// switches, the end-of-game buttons by mode, the lose-window choice, the rating prompt's rules, the daily
// done mark, and what the back key does on each panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsWrap.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/ShakeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"
#include "sudoku/play/GuidePanel.h"
#include "sudoku/play/LayoutAdapters.h"
#include "sudoku/play/LoseWindow.h"
#include "sudoku/play/LvlWindow.h"
#include "sudoku/play/MainSceneWindow.h"
#include "sudoku/play/MoreGameWindow.h"
#include "sudoku/play/OverWindow.h"
#include "sudoku/play/PlayRuleWindow.h"
#include "sudoku/play/SettingPanel.h"
#include "sudoku/play/StarManager.h"
#include "sudoku/play/StopPanel.h"
#include "sudoku/play/SudokuWindow.h"
#include "sudoku/play/SwitchButtons.h"
#include "tests/sudoku_play/PlayFixture.h"
#include "ui/pointer/UIEventTriggerListener.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowManager.h"

namespace {

// The tests call a screen's own methods, or its buttons' click listeners, and then read the
// widgets' state straight away. Frames run only where a tween, a timed check or per-frame work has
// to happen first, so a check with no Frames before it also proves that the change is immediate.
class MenusTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    ScreensUp();
    SoundManager::inst()->Init(true);
    ShakeManager::inst().Init();
    SudokuWrap::Init();
  }
  void TearDown() override {
    // These callbacks are static and hold lambdas that capture a test's locals by reference. Those
    // locals are gone by the time TearDown runs, so the callbacks are cleared before the screens
    // come down and before another test can open the panel.
    StopPanel::DoContinue = StopPanel::DoShowEvent = StopPanel::DoReplay = StopPanel::DoBackHome = nullptr;
    ScreensDown();
    PlayFixture::TearDown();
  }
  // Steps the engine in fixed 1/60 s frames, so 30 frames are half a second of tween time whatever
  // the machine's speed.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::Engine::inst().Step(1.0f / 60);
  }
  // A tap on the button as the screens hear it (their handlers sit on the click listener).
  static void Click(OrvButton* b) {
    // A failed ASSERT returns from this helper only; the calling test goes on and reports its own
    // failures after it. The same holds for Back.
    ASSERT_NE(b, nullptr);
    auto* l = UIEventTriggerListener::Get(b->gameObject());
    ASSERT_TRUE(l && l->onClick);
    // Calling the listener directly skips pointer input, so a click here says nothing about
    // whether the button is visible or can be reached on screen.
    l->onClick(b->gameObject());
  }
  // Hands the key to whichever window is on top, so a test must first have the window it means on
  // top of the stack.
  static void Back() {
    Window* top = WindowManager::inst().topWindow();
    ASSERT_NE(top, nullptr);
    top->DoPauseKey();
  }
  // Texts of the message tips on screen.
  static std::vector<std::string> Tips() {
    // Tips add up while they stay on screen: a later call returns the earlier texts too, and tests
    // compare the whole list in order.
    std::vector<std::string> out;
    for (MessageTip* t : MessageBoxManager::inst().parent->GetComponentsInChildren<MessageTip>())
      if (t->txt) out.push_back(t->txt->text());
    return out;
  }
  static std::string Txt(const char* key) { return LanguageManager::inst().GetTxt(key); }
  // No template fault was logged while the screens were built.
  void ExpectCleanTemplates() {
    // Looks through every error logged so far in the test, but fails only on those whose text
    // contains "template".
    for (const std::string& e : log.Errors()) EXPECT_EQ(e.find("template"), std::string::npos) << e;
  }
};

TEST_F(MenusTest, LevelListFollowsSavedProgress) {
  // Chapter 1 locked (in memory: a file cannot lock a chapter); chapter 0 open to puzzle 3, which is solved in
  // 80 s; puzzle 2 played 95 s unsolved.
  Write("Data/Sudoku/cp_0.txt",
        R"({"index":0,"unlockIndex":3,"sudokus":[{"index":2,"time":95},{"index":3,"time":80,"bestTime":80}]})");
  Restart();
  // Set after Restart, because this lock lives only in memory and must act on the progress objects
  // the screens are about to read.
  Cp(1)->userData->unlockIndex = -1;
  MainSceneWindow::inst()->Show();
  LvlWindow* lvl = LvlWindow::inst();
  lvl->Show();
  ExpectCleanTemplates();

  ASSERT_EQ(lvl->bigList->items.size(), 6u);
  // The small-board chapter 5 comes first, so row 0 is chapter 5 and row i is chapter i - 1 after
  // that. EntrySmallCpSelected takes the row, not the chapter: row 2 is the locked chapter 1, row
  // 1 is chapter 0.
  const std::vector<int> order = {5, 0, 1, 2, 3, 4};
  for (size_t i = 0; i < order.size(); ++i) {
    auto* item = lvl->bigList->GetItem<BigCpListItem>(static_cast<int>(i));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->cp->index, order[i]);
    // The colour goes by the row, not by the chapter's index, so reordering the chapters leaves
    // the colour sequence as it is.
    EXPECT_EQ(item->bg->color, lvl->bigCpColors->GetColor(static_cast<int>(i))) << "colour " << i;
    EXPECT_EQ(item->lockSp->activeSelf(), order[i] == 1) << "chapter " << order[i];
    EXPECT_FALSE(item->txt->text().empty());
  }

  lvl->EntrySmallCpSelected(2);  // chapter 1: locked
  EXPECT_EQ(Tips(), std::vector<std::string>{Txt("该难度还没解锁")});
  EXPECT_TRUE(lvl->IsBigCp);
  EXPECT_TRUE(lvl->bigCpUI->activeSelf());

  lvl->EntrySmallCpSelected(1);  // chapter 0
  EXPECT_FALSE(lvl->IsBigCp);
  EXPECT_TRUE(lvl->smallCpUI->activeSelf());
  EXPECT_FALSE(lvl->bigCpUI->activeSelf());
  struct Case {
    int number;
    bool locked;
    const char* time;
  };
  // Stored indexes start at 0 and shown numbers at 1. An unlockIndex of 3 therefore opens puzzles
  // 1 to 4, and puzzle 5 (index 4) is the first locked one. Index 2 with 95 s shows as puzzle 2 +
  // 1 = 3 only if the file counts from 0; here the file's index 2 is puzzle 2, so the saved
  // entries carry the number while unlockIndex counts from 0.
  for (Case c : {Case{1, false, "00:00"}, Case{2, false, "01:35"}, Case{3, false, "01:20"}, Case{4, false, "00:00"},
                 Case{5, true, "00:00"}}) {
    auto* item = lvl->smallList->GetItem<SmallCpListItem>(c.number - 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->lockSp->activeSelf(), c.locked) << "puzzle " << c.number;
    EXPECT_EQ(item->time->text(), c.time) << "puzzle " << c.number;
    EXPECT_EQ(item->name->text(), Txt("cpWindowTxt1") + std::to_string(c.number));
  }
  lvl->EntrySudoku(4);  // puzzle 5
  // An index past the end of the chapter must give a tip rather than a crash. The list below
  // starts with the locked chapter's tip, still on screen from before.
  lvl->EntrySudoku(999);
  EXPECT_EQ(Tips(), (std::vector<std::string>{Txt("该难度还没解锁"), Txt("该关卡还没解锁"), Txt("没有找到关卡信息")}));

  // The back key: from the puzzles to the chapters, then the window closes.
  Back();
  EXPECT_TRUE(lvl->IsBigCp);
  EXPECT_TRUE(lvl->isShowing);
  Back();
  Frames(30);
  EXPECT_FALSE(lvl->isShowing);
  EXPECT_EQ(WindowManager::inst().topWindow(), MainSceneWindow::inst());
}

TEST_F(MenusTest, BackKeyAfterALockedChapterClosesTheList) {
  Restart();
  Cp(1)->userData->unlockIndex = -1;
  LvlWindow* lvl = LvlWindow::inst();
  lvl->Show();
  // The refused tap must leave IsBigCp true. If it switched to the puzzle page, the back key would
  // only return to the chapters and the window would stay open.
  lvl->EntrySmallCpSelected(2);
  Back();
  EXPECT_FALSE(lvl->isShowing) << "the chapter list was still showing, so the back key leaves it";
}

TEST_F(MenusTest, OpenPuzzlesAndTheEndlessRunStartOnTheGameScreen) {
  MainSceneWindow* m = MainSceneWindow::inst();
  m->Show();
  LvlWindow* lvl = LvlWindow::inst();
  lvl->Show();
  // The argument is the row, and row 0 holds chapter 5. EntrySudoku(0) likewise takes a position
  // from 0, which is why the game must hold Puzzle(5, 1).
  lvl->EntrySmallCpSelected(0);  // chapter 5, the small boards
  lvl->EntrySudoku(0);
  Frames(30);
  ASSERT_TRUE(WindowManager::inst().IsWindowTop<SudokuWindow>());
  auto game = SudokuWindow::inst()->mySudokuShuJu;
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->modeType, ModeType::Cp);
  EXPECT_EQ(game->sudoku, Puzzle(5, 1));
  EXPECT_TRUE(Tips().empty());

  SudokuWindow::inst()->Hide();
  m->OnEndless();
  Frames(30);
  // The variable still holds the chapter game, so it is read again to get the one the endless run
  // started.
  game = SudokuWindow::inst()->mySudokuShuJu;
  EXPECT_EQ(game->modeType, ModeType::Endless);
  EXPECT_EQ(game->sudoku, SudokuEndlessData::inst().sudoku);
  EXPECT_EQ(game->CR, 9);
}

TEST_F(MenusTest, ListSpacingGrowsOnTallScreens) {
  EXPECT_FLOAT_EQ(LvlWindow::BigListSpacing(1080, 1920), 110);
  EXPECT_FLOAT_EQ(LvlWindow::BigListSpacing(1920, 1080), 110);
  EXPECT_FLOAT_EQ(LvlWindow::BigListSpacing(1080, 2340), 150);
  // The ratio 2160 / 1080 = 2.0 lies between 1920 / 1080 = 1.78 (spacing 110) and 2340 / 1080 =
  // 2.17 (spacing 150). This point pins the curve between the two ends, not just the ends
  // themselves.
  EXPECT_NEAR(LvlWindow::BigListSpacing(1080, 2160), 134.88f, 0.01f);
}

TEST_F(MenusTest, SettingsSwitchesAndLanguagePersist) {
  SettingPanel* s = SettingPanel::inst();
  EXPECT_FALSE(s->gameObject()->activeSelf()) << "made hidden";
  s->Show();
  ExpectCleanTemplates();
  EXPECT_FALSE(s->noSe->activeSelf());
  Click(s->btnSe.get());
  Click(s->btnShock.get());
  EXPECT_TRUE(s->noSe->activeSelf());
  EXPECT_TRUE(s->noShock->activeSelf());
  EXPECT_FALSE(SoundManager::inst()->IsOpenBGM()) << "one switch for effects and music";

  const auto& langs = SettingPanel::Languages();
  ASSERT_EQ(s->dd->options.size(), langs.size());
  EXPECT_EQ(s->dd->options[0].text, "简体中文");
  // The dropdown lists its options in the order of Languages(), so a language's position there is
  // the value to select.
  const int hant = static_cast<int>(std::find(langs.begin(), langs.end(), LanguageType::HANT) - langs.begin());
  s->dd->value(hant);
  EXPECT_EQ(LanguageManager::inst().languageType(), LanguageType::HANT);

  // Reloading the preferences and running each Init again stands for a new start: the values
  // checked next must come from storage, not from the managers' memory. isInit is cleared so that
  // the language manager initialises afresh.
  plat::PlayerPrefs::Reload();
  SoundManager::inst()->Init(true);
  ShakeManager::inst().Init();
  LanguageManager::inst().isInit = false;
  LanguageManager::inst().Init();
  EXPECT_FALSE(SoundManager::inst()->IsOpenSe());
  EXPECT_FALSE(ShakeManager::inst().IsOpenShake());
  EXPECT_EQ(LanguageManager::inst().languageType(), LanguageType::HANT);

  s->Hide();
  s->Show();
  EXPECT_TRUE(s->noSe->activeSelf()) << "the marks follow the stored switches on show";
  EXPECT_EQ(SettingPanel::ContactLink("a@b.c", "Number Garden"), "mailto:a@b.c?subject=Number%20Garden");
}

TEST_F(MenusTest, SwitchButtonsNoticeChangesMadeElsewhere) {
  auto* go = plat::GameObject::Create("se");
  // The object stays inactive until noSe and btnSe are set, so that SeBtn does not start up with
  // null fields; activating it then shows the first mark.
  go->SetActive(false);
  auto* mark = plat::GameObject::Create("noSe", go);
  auto* btn = go->AddComponent<OrvButton>();
  auto* se = go->AddComponent<SeBtn>();
  se->noSe = mark;
  se->btnSe = btn;
  go->SetActive(true);
  EXPECT_FALSE(mark->activeSelf());
  btn->OnClick(go);
  EXPECT_FALSE(SoundManager::inst()->IsOpenSe());
  EXPECT_TRUE(mark->activeSelf());
  SoundManager::inst()->IsOpenSe(true);
  // 60 frames are one second, inside the two-second interval, so the mark is still stale. The 70
  // that follow make 130 frames, about 2.17 s, which is past the next look.
  Frames(60);
  EXPECT_TRUE(mark->activeSelf()) << "looked again only every two seconds";
  Frames(70);
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(MenusTest, EndOfGameButtonsFollowTheMode) {
  struct Case {
    int mode;
    bool next, restart, share, best;
  };
  OverWindow* w = OverWindow::inst();
  // One window instance serves all four rounds, so each call has to switch buttons off as well as
  // on: after mode 0, mode 2 must hide restart and the best time and bring up share.
  for (Case c : {Case{0, true, true, false, true}, Case{2, true, false, true, false},
                 Case{1, false, false, true, false}, Case{3, false, false, true, false}}) {
    w->SetDataAndShow("Easy - Level 3", "01:05", "00:59", nullptr, nullptr, c.mode);
    EXPECT_EQ(w->btn_next->gameObject()->activeSelf(), c.next) << c.mode;
    EXPECT_EQ(w->btn_restart->gameObject()->activeSelf(), c.restart) << c.mode;
    EXPECT_EQ(w->btn_share->gameObject()->activeSelf(), c.share) << c.mode;
    EXPECT_EQ(w->best->activeSelf(), c.best) << c.mode;
    EXPECT_TRUE(w->btn_close->gameObject()->activeSelf());
    EXPECT_EQ(w->timeTxt->text(), "01:05");
    EXPECT_EQ(w->lvlTxt->text(), "Easy - Level 3");
    w->Hide();
  }
  ExpectCleanTemplates();

  std::vector<std::string> calls;
  auto show = [&] {
    // The first callback serves two ways out: next passes true, while closing passes false. Replay
    // has a callback of its own. The back key must take the closing path, hence "close" as the
    // last entry.
    w->SetDataAndShow(
        "t", "00:01", "00:01", [&](bool next) { calls.push_back(next ? "next" : "close"); },
        [&] { calls.push_back("replay"); }, 0);
  };
  show();
  Click(w->btn_next.get());
  show();
  Click(w->btn_restart.get());
  show();
  Back();
  EXPECT_EQ(calls, (std::vector<std::string>{"next", "replay", "close"}));
  EXPECT_FALSE(w->isShowing) << "hidden before the callback ran";
}

TEST_F(MenusTest, LoseWindowWithoutAReadyVideoIsThePlainOne) {
  for (bool hasVideo : {false, true}) {
    LoseWindowWrap::ShowWindow(hasVideo, nullptr, nullptr);
    EXPECT_TRUE(LoseWindow::inst()->isShowing) << hasVideo;
    // exists() is asked first because inst() would create the video window just by asking for it.
    EXPECT_FALSE(WindowInst<LoseVideoWindow>::exists() && LoseVideoWindow::inst()->isShowing);
    LoseWindow::inst()->Hide();
  }
  LoseWindowWrap::SetRewardAdType(0);
  EXPECT_EQ(LoseVideoWindow::RewardAdType, 0);
  // The type is static and outlives this test, so it is left at 1 rather than 0.
  LoseWindowWrap::SetRewardAdType(1);
}

// What the back key does on each panel that opens over a game or a menu.
TEST_F(MenusTest, BackKeyRulesOfThePanels) {
  MainSceneWindow::inst()->Show();
  int closed = 0, replayed = 0, continued = 0;

  LoseWindow::inst()->SetDataAndShow([&] { ++closed; }, [&] { ++replayed; });
  Back();
  // Half a second is enough for a closing tween to finish, so a window still showing after it has
  // really ignored the key.
  Frames(30);
  EXPECT_TRUE(LoseWindow::inst()->isShowing) << "only a button leaves the lose window";
  Click(LoseWindow::inst()->btn_restart.get());
  EXPECT_EQ(replayed, 0) << "after the closing tween";
  Frames(30);
  EXPECT_EQ(replayed, 1);
  EXPECT_FALSE(LoseWindow::inst()->isShowing);

  LoseVideoWindow::inst()->SetDataAndShow([&] { ++closed; }, [&] { ++replayed; });
  Back();
  Frames(30);
  EXPECT_TRUE(LoseVideoWindow::inst()->isShowing);
  Click(LoseVideoWindow::inst()->btn_close.get());
  Frames(30);
  // The counter is shared by both lose windows, so exactly 1 also shows that neither back key, nor
  // the restart button, ran a close callback.
  EXPECT_EQ(closed, 1);

  int shown = 0;
  // Set before Show, because the event fires during Show itself.
  StopPanel::DoShowEvent = [&] { ++shown; };
  StopPanel::DoContinue = [&] { ++continued; };
  StopPanel::inst()->Show();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(StopPanel::inst()->btnClose->gameObject()->activeSelf());
  EXPECT_FALSE(StopPanel::inst()->btnClose2->gameObject()->activeSelf());
  Back();
  Frames(30);
  EXPECT_EQ(continued, 1) << "the back key continues the game";
  EXPECT_FALSE(StopPanel::inst()->isShowing);

  struct Case {
    const char* name;
    Window* win;
  };
  // The list is built before the loop starts, so all four panels already exist when the first is
  // shown; the main menu must still come back on top after each one.
  for (Case c : {Case{"guide", GuidePanel::inst()}, Case{"settings", SettingPanel::inst()},
                 Case{"rules", PlayRuleWindow::inst()}, Case{"more", MoreGameWindow::inst()}}) {
    c.win->Show();
    Back();
    Frames(40);
    EXPECT_FALSE(c.win->isShowing) << c.name;
    EXPECT_EQ(WindowManager::inst().topWindow(), MainSceneWindow::inst()) << c.name;
  }

  // More games over the settings panel: a plain hide leaves the settings on top.
  SettingPanel::inst()->Show();
  MoreGameWindow::inst()->Show();
  EXPECT_EQ(MoreGameWindow::inst()->noApps->activeSelf(), menu_hooks::MainPageApps().empty());
  Back();
  EXPECT_FALSE(MoreGameWindow::inst()->isShowing);
  EXPECT_EQ(WindowManager::inst().topWindow(), SettingPanel::inst());
  SettingPanel::inst()->Hide();

  // The main menu asks before quitting.
  EXPECT_FALSE(MessageBoxManager::inst().isShowingMsgBox());
  Back();
  ASSERT_TRUE(MessageBoxManager::inst().isShowingMsgBox());
  auto boxes = MessageBoxManager::inst().parent->GetComponentsInChildren<MessageBox>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->contentTxt->text(), MainSceneWindow::QuitText());
  ExpectCleanTemplates();
}

TEST_F(MenusTest, F1OnTheMainMenuOpensTheRules) {
  plat::Input::Clear();
  plat::UICanvasRuntime::Install();  // keys reach the screens through the frame's input
  MainSceneWindow::inst()->Show();
  Frames(30);
  ASSERT_EQ(WindowManager::inst().topWindow(), MainSceneWindow::inst());
  // The key stays down across one whole frame, so the frame's input sees the press before the
  // release is pushed.
  plat::Input::PushKey(plat::Key::F1, true);
  Frames(1);
  plat::Input::PushKey(plat::Key::F1, false);
  Frames(40);
  EXPECT_TRUE(PlayRuleWindow::inst()->isShowing);
  EXPECT_EQ(WindowManager::inst().topWindow(), PlayRuleWindow::inst());
  plat::Input::Clear();
}

TEST_F(MenusTest, QuitQuestionFollowsTheLanguage) {
  struct Case {
    LanguageType type;
    const char* text;
  };
  for (Case c : {Case{LanguageType::HANT, "是否要退出遊戲?"}, Case{LanguageType::CN, "是否要退出游戏?"},
                 Case{LanguageType::JPN, "Do you want to quit the game?"}}) {
    LanguageManager::inst().languageType(c.type);
    EXPECT_EQ(MainSceneWindow::QuitText(), c.text);
  }
}

TEST_F(MenusTest, DailyButtonRestsOnceTodaysPuzzleIsSolved) {
  plat::PlayerPrefs::SetString(SudokuDailyInfo::cachekey, R"({"Year":2026,"Month":3,"Day":14,"isComplected":true})");
  MainSceneWindow* m = MainSceneWindow::inst();
  SudokuDailyInfo::inst().ResetState();
  // The hook goes in before Init, which calls it once the stored state is read; that is how the
  // menu learns that today's puzzle is done.
  SudokuDailyInfo::inst().OnInit = [m] { m->checkClear(); };
  SudokuDailyInfo::inst().Init();
  m->Show();
  EXPECT_TRUE(m->clear->activeSelf());
  m->OnDaily();
  EXPECT_EQ(SudokuDailyInfo::inst().sudoku, nullptr) << "nothing started";

  today = {2026, 3, 15};
  // The menu coming back to the top is what compares the dates again, so the mark clears without a
  // restart.
  m->DoTop();
  EXPECT_FALSE(m->clear->activeSelf());
  m->OnDaily();
  ASSERT_NE(SudokuDailyInfo::inst().sudoku, nullptr) << "a new day, a new puzzle";
  EXPECT_FALSE(SudokuDailyInfo::inst().cache.isComplected);

  auto game = MainSceneWindow::StartGame(ModeType::Endless, nullptr);
  EXPECT_EQ(game->modeType, ModeType::Endless);
}

TEST_F(MenusTest, RatingPromptShowsOnceAndOnlyAfterMovingOn) {
  StarUI* ui = StarUI::inst();
  ui->Hide();
  ExpectCleanTemplates();
  StarManager& sm = StarManager::inst();
  sm.Init(true, ui, 1.0f);
  // Three things gate the prompt: IsNeedShowStar, the per-run isShowed, and the stored flag under
  // cacheKeyIsNoShowed. Init stands for a new start and clears only the per-run one.
  sm.IsNeedShowStar = false;
  sm.ShowStarPanel();
  EXPECT_FALSE(ui->isShowing) << "returning to the menu never asks";
  sm.IsNeedShowStar = true;
  sm.ShowStarPanel();
  EXPECT_TRUE(ui->isShowing);
  EXPECT_TRUE(sm.isShowed);

  // The argument is an index from 0, so 2 lights stars 0, 1 and 2: three of the five.
  ui->LightStars(2);
  ASSERT_EQ(ui->stars.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ui->stars[i]->high->activeSelf(), i <= 2) << i;
  Click(ui->btnClose.get());
  Frames(30);
  EXPECT_FALSE(ui->isShowing);
  EXPECT_EQ(plat::PlayerPrefs::GetInt(StarManager::cacheKeyIsNoShowed), 1);

  sm.Init(true, ui, 1.0f);  // a later start
  sm.IsNeedShowStar = true;
  sm.ShowStarPanel();
  EXPECT_FALSE(ui->isShowing) << "never again on this install";
  sm.ResetStar();
  EXPECT_EQ(plat::PlayerPrefs::GetInt(StarManager::cacheKeyIsNoShowed), 0);
  // IsNeedShowStar is not set again here: the refused attempt above left it true, so clearing the
  // stored flag is enough.
  sm.ShowStarPanel();
  EXPECT_TRUE(ui->isShowing) << "reset: the prompt may come once more";

  // The back key only hides it: not again in this run, but the next start may ask once more.
  Back();
  Frames(30);
  EXPECT_FALSE(ui->isShowing);
  EXPECT_EQ(plat::PlayerPrefs::GetInt(StarManager::cacheKeyIsNoShowed), 0);
  sm.ShowStarPanel();
  EXPECT_FALSE(ui->isShowing) << "once per run";
  sm.Init(true, ui, 1.0f);
  sm.IsNeedShowStar = true;
  sm.ShowStarPanel();
  EXPECT_TRUE(ui->isShowing) << "a later start";
}

TEST_F(MenusTest, HeightFollowsTheDistanceBetweenTwoElements) {
  auto* root = plat::GameObject::Create("root");
  auto* start = plat::GameObject::Create("start", root);
  auto* cal = plat::GameObject::Create("cal", root);
  auto* match = plat::GameObject::Create("match", root);
  start->transform().localPosition = {0, 300, 0};
  cal->transform().localPosition = {0, -100, 0};
  cal->transform().sizeDelta = {100, 60};
  auto* a = root->AddComponent<AutoCalHeight>();
  a->startEle = start;
  a->calEle = cal;
  a->matchEle = match;
  Frames(1);
  // The height is the vertical distance between start and cal, 300 - (-100) = 400, plus cal's own
  // height of 60 and a margin of 20, which makes 480. It is worked out during a frame, hence the
  // step before the check.
  EXPECT_FLOAT_EQ(match->transform().rectSize().y, 400 + 60 + 20);
  a->empty = plat::GameObject::Create("empty", root);
  cal->transform().localPosition = {0, 0, 0};
  Frames(1);
  // With cal moved up to 0 the distance is 300, so the sum is 380; setting empty to an active
  // object does not change the margin.
  EXPECT_FLOAT_EQ(match->transform().rectSize().y, 300 + 60 + 20);
}

}  // namespace
