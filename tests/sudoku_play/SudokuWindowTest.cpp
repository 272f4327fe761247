// The Sudoku game screen built from its template without a display: taps through the event system, entries
// judged when the flying number lands, notes, tips, lives, the clock, region flashes, the win and its saves.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ads/AdsWrap.h"
#include "ads/NetParamsExtends.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/NightModeMgr.h"
#include "framework/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/Template.h"
#include "sudoku/engine/SudokuMgrExt.h"
#include "sudoku/play/CutDown2.h"
#include "sudoku/play/GameInputItem.h"
#include "sudoku/play/MainSceneWindow.h"
#include "sudoku/play/OverWindow.h"
#include "sudoku/play/PlayRuleWindow.h"
#include "sudoku/play/SettingPanel.h"
#include "sudoku/play/StarManager.h"
#include "sudoku/play/SudokuEleFlashComponent.h"
#include "sudoku/play/SudokuElementItem.h"
#include "sudoku/play/SudokuEndlessData.h"
#include "sudoku/play/SudokuMove.h"
#include "sudoku/play/SudokuSaveGame.h"
#include "sudoku/play/SudokuWindow.h"
#include "tests/sudoku_play/PlayFixture.h"
#include "tests/support/ScreenStage.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTransform.h"

using plat::InputEvent;

namespace {

// Plays whole games on the Sudoku window with no player present and checks the game data and the
// widgets side by side. A test puts a SudokuGameData into the window, acts on it by taps at widget
// centres or by direct calls to the window's methods, steps frames, then reads the result from
// both. The game object is shared with the window, so a test can read or change its lives, tips
// and cell types directly. Taps need the window shown and laid out first, and a second number has
// to wait until IsCanClick is true again.
class SudokuWindowTest : public PlayFixture {
 protected:
  // The stage is made fresh before the window is asked for, and win is fetched again for each test
  // because it is a plain pointer that this fixture does not own.
  void SetUp() override {
    PlayFixture::SetUp();
    test_support::FreshScreenStage();
    Restart();
    win = SudokuWindow::inst();
    ASSERT_NE(win, nullptr);
  }
  // The render bridge is detached first: the drawing test attaches a renderer that is a local of
  // its own body, so the pointer must not be kept for later frames or tests.
  void TearDown() override {
    plat::UIRenderBridge::Attach(nullptr);
    plat::Engine::Reset();
    plat::Input::Clear();
    UIManager::inst().Reset();
    PlayFixture::TearDown();
  }

  // A chapter game on the screen, shown, the pad laid out.
  std::shared_ptr<SudokuGameData> Start(int chapter, int number, bool fresh = true) {
    auto game = std::make_shared<SudokuGameData>();
    game->modeType = ModeType::Cp;
    // With fresh set the puzzle is dealt anew; with false SetData takes up the saved progress,
    // which the endless and restart tests below rely on.
    game->SetData(Puzzle(chapter, number), fresh);
    win->SettedSudoku(game);
    win->Show();
    // The frames after Show let the layout settle, since TapNode aims at the centre of a widget
    // and needs its final place.
    Frames(3);
    return game;
  }
  static void Frames(int n) { test_support::Frames(n); }
  static void TapNode(plat::GameObject* g) { test_support::TapCentre(g); }
  SudokuElementItem* Cell(int index) const { return win->GetItem(index); }
  // Keys are found by position, not by label: key 3 is item 2 of the pad in use. The result is
  // null while the window has no pad chosen.
  GameInputItem* Key(int value) const {
    ListView* pad = win->currentInputs.get();
    return pad ? pad->GetItem<GameInputItem>(value - 1) : nullptr;
  }
  // Taps the cell, then the key, and waits for the chip to land and come home.
  void Enter(int index, int value) {
    TapNode(Cell(index)->gameObject());
    TapNode(Key(value)->gameObject());
    // The limit of 120 frames keeps a chip that does not come back from hanging the run. If the
    // tap started no flight, IsCanClick is still true and the loop ends at once.
    for (int i = 0; i < 120 && !win->IsCanClick; ++i) Frames(1);
    // A failed ASSERT leaves just this helper, not the test that called it, so the caller's next
    // checks still run.
    ASSERT_TRUE(win->IsCanClick) << "the chip came back";
  }
  // Reads the object's own flag, so a widget counts as on even when a parent is hidden. ShownBoxes
  // asks about the whole hierarchy instead.
  static bool On(const plat::Ref<plat::GameObject>& g) { return g && g->activeSelf(); }
  static std::string TextOf(const plat::Ref<plat::Text>& t) { return t ? t->text() : "<none>"; }
  static bool Shown(const plat::Ref<plat::Text>& t) { return t && t->gameObject()->activeSelf(); }

  // The message boxes on the screen, oldest first.
  static std::vector<MessageBox*> ShownBoxes() {
    std::vector<MessageBox*> out;
    for (MessageBox* b : MessageBoxManager::inst().parent->GetComponentsInChildren<MessageBox>(false))
      if (b->gameObject()->activeInHierarchy()) out.push_back(b);
    return out;
  }

  SudokuWindow* win = nullptr;
};

// The shipped 4 x 4 chapter puzzle 1: 2134 / 4321 / 1243 / 3412, empty cells 1, 2, 6, 9, 10, 12.
constexpr int kCp4 = 5;
// Pairs of cell index and right number. Indexes run row by row from 0, so cell 6 is row 1, column
// 2, where the row 4321 has its 2.
const std::vector<std::pair<int, int>> kCp4Solution = {{1, 1}, {2, 3}, {6, 2}, {9, 2}, {10, 4}, {12, 3}};

}  // namespace

TEST_F(SudokuWindowTest, PutsTheBoardOfTheGameOnTheScreen) {
  auto game = Start(kCp4, 1);
  EXPECT_TRUE(On(win->listGoFour));
  EXPECT_TRUE(On(win->line4));
  EXPECT_FALSE(On(win->listGoNine));
  EXPECT_FALSE(On(win->line));
  EXPECT_FALSE(On(win->topGo));
  EXPECT_EQ(win->currentListView.get(), win->listViewFour.get());
  EXPECT_EQ(win->currentListView->items.size(), 16u);
  ASSERT_EQ(win->currentInputs.get(), win->listNumbers4.get());
  EXPECT_EQ(win->currentInputs->items.size(), 4u);
  EXPECT_EQ(Key(3)->number, 3);
  EXPECT_FALSE(win->currentInputs->grid->enabled()) << "keys keep their first places";
  EXPECT_EQ(TextOf(Cell(0)->txt), "2");
  EXPECT_FALSE(Shown(Cell(1)->txt));
  EXPECT_EQ(TextOf(win->life), std::to_string(game->life));
  EXPECT_EQ(TextOf(win->time), "00:00");
  EXPECT_FALSE(TextOf(win->title).empty());
  EXPECT_EQ(win->gridItems.size(), 4u);
  // The sixteen cells fall into four boxes, and each must hold four of them; the box number is
  // printed when one does not.
  for (auto& [box, items] : win->gridItems) EXPECT_EQ(items.size(), 4u) << box;
  // The streamed message is evaluated only when the check fails, so front() is reached only with
  // an error in the list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Every board in the day and the night look, drawn offscreen: the template loads cleanly and the frame draws.
// With SUDOKU_SHOTS=DIR the frames are kept as PNGs there for a person to look at.
TEST_F(SudokuWindowTest, DrawsEveryBoardByDayAndNight) {
  plat::render::HeadlessRenderer renderer({540, 960});
  ASSERT_TRUE(renderer.Ok()) << renderer.Error();
  plat::Screen::SetSize(540, 960);
  plat::UIRenderBridge::Attach(&renderer);
  const char* dir = std::getenv("SUDOKU_SHOTS");
  // One chapter for each board size: 0 is 9 x 9, 4 is 6 x 6 and kCp4 is 4 x 4.
  const std::pair<int, int> boards[] = {{0, 1}, {4, 1}, {kCp4, 1}};
  for (bool night : {false, true}) {
    NightModeMgr::inst().IsOpen(night);
    for (auto [cp, number] : boards) {
      auto game = Start(cp, number);
      PlayEveryLight(win, *game);
      Frames(2);
      // Without the variable the frames are still drawn and the log still checked; just the files
      // are left out. The name carries the size and the look, so the six pictures do not overwrite
      // each other.
      if (dir) {
        std::filesystem::create_directories(dir);
        const std::string name =
            std::string(dir) + "/sudoku" + std::to_string(game->CR) + (night ? "_night" : "_day") + ".png";
        EXPECT_TRUE(renderer.SavePNG(name)) << name;
      }
    }
  }
  // The night setting belongs to a shared manager, so it is put back to day for whatever runs
  // next.
  NightModeMgr::inst().IsOpen(false);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(SudokuWindowTest, TapsLightTheCellItsLinesAndTheSameNumber) {
  Start(kCp4, 1);
  TapNode(Cell(6)->gameObject());  // row 1, column 2, box 1: empty
  EXPECT_EQ(win->mySudokuShuJu->currentElement->index, 6);
  EXPECT_TRUE(On(Cell(6)->light));
  for (int k = 0; k < 16; ++k) {
    // Row 1 gives cells 4 to 7, column 2 gives 2, 6, 10 and 14, and the box adds cell 3. The
    // selected cell 6 is among them and is expected to carry the line light as well.
    const bool related = k / 4 == 1 || k % 4 == 2 || k == 2 || k == 3 || k == 7;  // row, column, box
    EXPECT_EQ(On(Cell(k)->beActive), related) << k;
    // An empty cell has no visible number to match, so no cell may show the same-number light.
    EXPECT_FALSE(On(Cell(k)->lightSameNumber)) << k;
  }
  // The click sound can be checked only where the audio system opened; on a machine without sound
  // this part is skipped.
  if (plat::audio::AudioSystem::inst().IsOpen()) {
    SoundManager* sm = SoundManager::inst();
    ASSERT_FALSE(sm->ses.empty());
    EXPECT_TRUE(sm->ses.back()->clip->path.ends_with("sound/11.wav")) << sm->ses.back()->clip->path;
  }
  TapNode(Cell(0)->gameObject());  // a given 2: the other 2s light, no lines
  EXPECT_TRUE(On(Cell(0)->light));
  EXPECT_FALSE(On(Cell(6)->light));
  for (int k = 0; k < 16; ++k) {
    EXPECT_FALSE(On(Cell(k)->beActive)) << k;
    const auto& e = *win->elements[k];
    // The type matters as much as the number. Cell 6 also has 2 as its solution but is still
    // empty, and lighting it here would give the answer away.
    EXPECT_EQ(On(Cell(k)->lightSameNumber), k != 0 && e.type == EleType::Kowned && e.num == 2) << k;
  }
}

TEST_F(SudokuWindowTest, RightAndWrongEntriesAreJudgedWhenTheChipLands) {
  SudokuWindow::CountingPad(false);  // the wrong 1 below is a number the board has finished
  auto game = Start(kCp4, 1);
  const int lives = game->life;
  TapNode(Cell(1)->gameObject());
  plat::GameObject* chip = Key(1)->gameObject();
  // The key itself is what flies, so its place is noted before the tap and compared once it is
  // back.
  const plat::Vec3 home = chip->transform().position();
  TapNode(chip);
  EXPECT_FALSE(win->IsCanClick) << "in flight";
  EXPECT_EQ(win->elements[1]->type, EleType::Unkowned) << "not judged before landing";
  // Had this tap been taken, the wrong 2 would have cost a life and points, and the score below
  // would not be exactly 100.
  TapNode(Key(2)->gameObject());  // ignored while the chip flies
  for (int i = 0; i < 60 && !win->IsCanClick; ++i) Frames(1);
  EXPECT_EQ(win->elements[1]->type, EleType::Kowned);
  EXPECT_EQ(TextOf(Cell(1)->txt), "1");
  EXPECT_EQ(game->score, 100);
  EXPECT_EQ(TextOf(win->score), LanguageManager::inst().GetTxt("score") + ":100");
  EXPECT_NEAR(chip->transform().position().x, home.x, 0.5f);
  EXPECT_NEAR(chip->transform().position().y, home.y, 0.5f);
  EXPECT_TRUE(On(Cell(1)->light));

  // A wrong 1 in cell 2 (its number is 3): a life and 100 points, the 1 shown in red for a moment.
  TapNode(Cell(2)->gameObject());
  TapNode(Key(1)->gameObject());
  for (int i = 0; i < 60 && !win->IsCanClick; ++i) Frames(1);
  EXPECT_EQ(game->life, lives - 1);
  // The 100 points of the right number less 100 for the wrong one.
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(TextOf(win->life), std::to_string(lives - 1));
  EXPECT_EQ(win->elements[2]->type, EleType::Unkowned) << "the wrong number is not kept";
  EXPECT_TRUE(On(Cell(2)->error));
  EXPECT_EQ(TextOf(Cell(2)->errorTxt), "1");
  // The selection light gives way to the red mark while that is up; the check after 70 more
  // frames, a little over a second, expects it back.
  EXPECT_FALSE(On(Cell(2)->light));
  EXPECT_NEAR(chip->transform().position().y, home.y, 0.5f);
  Frames(70);
  EXPECT_FALSE(On(Cell(2)->error));
  EXPECT_TRUE(On(Cell(2)->light)) << "still the selected cell";

  // A given cannot change.
  TapNode(Cell(0)->gameObject());
  TapNode(Key(1)->gameObject());
  // No chip takes off for a given, so the pad stays open at once. The score stays 0 although 1
  // would be wrong in a cell that holds 2.
  EXPECT_TRUE(win->IsCanClick);
  EXPECT_EQ(game->score, 0);
}

TEST_F(SudokuWindowTest, NotesToggleAndAreClearedByARightNumber) {
  auto game = Start(kCp4, 1);
  TapNode(win->btnNote->gameObject());
  EXPECT_TRUE(win->IsToken);
  // While notes are on, tokenActive is the hidden object and tokenUnActive the visible one.
  EXPECT_FALSE(On(win->tokenActive));
  EXPECT_TRUE(On(win->tokenUnActive));
  // Calls the window directly instead of tapping. Notes take effect within the call, so no frames
  // are needed between the values.
  auto notes = [&](int cell, std::vector<int> values) {
    win->OnClickElement(cell, 4);
    for (int v : values) win->ClickNumber(v, Key(v)->gameObject());
  };
  // A second press of the same value takes the note away: 3 goes in, 1 goes in, 3 comes out, and 1
  // is left.
  notes(2, {3, 1, 3});
  EXPECT_EQ(win->elements[2]->type, EleType::Token);
  EXPECT_EQ(win->elements[2]->tokens, std::vector<int>{1});
  EXPECT_EQ(TextOf(Cell(2)->txt_token), "1");
  notes(2, {3});
  EXPECT_EQ(TextOf(Cell(2)->txt_token), "1,3");
  // The small note cells are indexed by value less one, so notes 1 and 3 fill places 0 and 2 and
  // place 1 stays empty.
  EXPECT_EQ(TextOf(Cell(2)->tokenCells[0]), "1");
  EXPECT_EQ(TextOf(Cell(2)->tokenCells[1]), "");
  EXPECT_EQ(TextOf(Cell(2)->tokenCells[2]), "3");
  EXPECT_TRUE(Shown(Cell(2)->txt_token));
  EXPECT_TRUE(win->IsCanClick) << "notes do not fly";
  notes(9, {1, 2, 4});  // shares column 1 with cell 1
  notes(12, {1, 3});    // shares nothing with cell 1
  TapNode(win->btnNote->gameObject());
  EXPECT_FALSE(win->IsToken);

  Enter(1, 1);
  // Cell 2 loses the 1 (row 0); cell 9 loses the 1 and the 4 already in its column and box.
  EXPECT_EQ(win->elements[2]->tokens, std::vector<int>{3});
  EXPECT_EQ(win->elements[9]->tokens, std::vector<int>{2});
  EXPECT_EQ(TextOf(Cell(9)->txt_token), "2");
  // Cell 12 keeps its note 1 although cell 8, in its column and box, already shows a 1. An entry
  // tidies the notes of cells that share a line or box with it, not the whole board.
  EXPECT_EQ((win->elements[12]->tokens), (std::vector<int>{1, 3}));

  // A wrong number leaves a noted cell as it was.
  Enter(12, 1);
  EXPECT_EQ(win->elements[12]->type, EleType::Token);
  EXPECT_EQ((win->elements[12]->tokens), (std::vector<int>{1, 3}));
}

TEST_F(SudokuWindowTest, TipsFillTheCellAndComeFromVideosWhenUsedUp) {
  auto game = Start(kCp4, 1);
  const int tips = game->tools;
  ASSERT_GT(tips, 0);
  TapNode(Cell(6)->gameObject());
  TapNode(win->btnTip->gameObject());
  EXPECT_EQ(win->elements[6]->type, EleType::Kowned);
  EXPECT_EQ(TextOf(Cell(6)->txt), "2");
  // A tip fills the cell without a flight, costs one from the counter and scores like an entry by
  // hand.
  EXPECT_EQ(game->tools, tips - 1);
  EXPECT_EQ(game->score, 100);
  EXPECT_EQ(TextOf(win->toolTxt), "x" + std::to_string(tips - 1));
  win->UseTip();  // the cell is filled now: nothing
  EXPECT_EQ(game->tools, tips - 1);

  // Tips used up: the counter or the video mark, by the remote switch.
  game->tools = 0;
  auto& row = NetParamsExtends::inst().data;
  if (!row) row = NetParamsExtends::DefaultRow();
  // The switch sits in data shared by the whole process, so its old value is kept here and
  // restored after both looks have been checked.
  const int oldSwitch = row->isShowVideo;
  row->isShowVideo = 1;
  win->freshTip(0);
  EXPECT_FALSE(Shown(win->toolTxt));
  EXPECT_TRUE(On(win->videoIcon));
  row->isShowVideo = 0;
  win->freshTip(0);
  EXPECT_TRUE(Shown(win->toolTxt));
  EXPECT_FALSE(On(win->videoIcon));
  EXPECT_EQ(TextOf(win->toolTxt), "x0");
  row->isShowVideo = oldSwitch;

  win->OnClickElement(10, 4);
  win->UseTip();  // no video ready: a tip message, nothing filled
  EXPECT_EQ(win->elements[10]->type, EleType::Unkowned);

  // The video's reward: a tip, spent at once on the selected cell.
  auto reward = AdsWrap::OnLookVideo.Snapshot();
  ASSERT_TRUE(reward);
  reward(1);
  EXPECT_EQ(win->elements[10]->type, EleType::Kowned);
  // The rewarded tip raises the counter from 0 to 1 and is spent in the same call, so it reads 0
  // again.
  EXPECT_EQ(game->tools, 0);
  EXPECT_EQ(game->score, 200);
}

TEST_F(SudokuWindowTest, TheLastLifeStopsTheClockAndAVideoLifeRestartsIt) {
  auto game = Start(kCp4, 1);
  Frames(125);  // a little over two seconds
  EXPECT_EQ(game->time, 2);
  EXPECT_EQ(TextOf(win->time), "00:02");
  // One life left makes the next wrong number the last one. That number also takes the score from
  // 0 to -100, as points may go below zero.
  game->life = 1;
  Enter(2, 1);
  EXPECT_TRUE(game->IsFail());
  EXPECT_TRUE(MessageBoxManager::inst().isShowingMsgBox());
  EXPECT_TRUE(win->updateComponent->iStop);
  Frames(120);
  EXPECT_EQ(game->time, 2) << "the clock stopped with the last life";
  win->ClickNumber(1, nullptr);  // finished: asks to play again instead
  // The score is still the -100 of the wrong number before, so the call on the lost board was not
  // judged as another entry.
  EXPECT_EQ(game->score, -100);
  // No video ready: "level failed" with its one answer, and the same for the tap on the lost board.
  auto boxes = ShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (MessageBox* b : boxes) {
    EXPECT_TRUE(b->btn1->gameObject()->activeSelf());
    EXPECT_FALSE(b->btn2->gameObject()->activeSelf()) << b->contentTxt->text();
  }
  for (MessageBox* b : boxes) b->Hide();  // answered, as if a video had been watched after all
  Frames(30);

  // Reward 0 brings the lives from 0 to 1, and the same call must let the clock run again.
  AdsWrap::OnLookVideo.Snapshot()(0);
  EXPECT_EQ(game->life, 1);
  EXPECT_EQ(TextOf(win->life), "1");
  Frames(61);
  // The clock stood at 2, and 61 frames are just over one second, so 3 shows that it neither
  // restarted from zero nor counted the time spent on the prompts.
  EXPECT_EQ(game->time, 3) << "resumed from where it stopped";

  game->life = 0;
  win->ReplayGame();
  // A replay resets the game object already in the window and does not swap in another, so
  // pointers held elsewhere stay good.
  EXPECT_EQ(win->mySudokuShuJu, game);
  EXPECT_FALSE(game->IsOver());
  EXPECT_EQ(game->time, 0);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(win->elements[1]->type, EleType::Unkowned);
  EXPECT_FALSE(win->updateComponent->iStop);
}

TEST_F(SudokuWindowTest, WinningSavesTheChapterAndOpensTheEndOfGameWindow) {
  auto game = Start(kCp4, 1);
  for (auto [cell, value] : kCp4Solution) Enter(cell, value);
  EXPECT_TRUE(game->IsWin);
  EXPECT_TRUE(win->updateComponent->iStop);
  // Six empty cells at 100 points each, with no wrong entry.
  EXPECT_EQ(game->score, 600);
  EXPECT_TRUE(WindowManager::inst().IsWindowShowing<OverWindow>());
  JsonData saved = Read("Data/Sudoku/cp_5.txt");
  EXPECT_FALSE(saved.empty()) << "the chapter's progress is written by the win";
  EXPECT_TRUE(Puzzle(kCp4, 2)->IsUnLock());

  // Next: puzzle 2 of the chapter, afresh.
  OverWindow::inst()->OnNext();
  // Next also reuses the same game object; its puzzle, win flag and score are what change.
  ASSERT_EQ(win->mySudokuShuJu, game);
  EXPECT_EQ(game->sudoku->index, 2);
  EXPECT_FALSE(game->IsWin);
  EXPECT_EQ(game->score, 0);
  EXPECT_FALSE(win->updateComponent->iStop);
}

TEST_F(SudokuWindowTest, NextPuzzleFollowsTheChapterOrder) {
  struct Case {
    int cp, number, nextCp, nextNumber;
  };
  // Play order is not index order: the cases show chapter 4 followed by 5, 5 by 0 and 1 by 2.
  // Puzzle 5 of chapter 0 covers the plain step inside a chapter.
  for (Case c : {Case{1, 30, 2, 1}, Case{kCp4, 60, 0, 1}, Case{0, 5, 0, 6}, Case{4, 50, kCp4, 1}}) {
    auto game = Start(c.cp, c.number);
    win->ToNectLvl();
    ASSERT_EQ(win->mySudokuShuJu, game);
    auto chapter = game->sudoku->cp.lock();
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->index, c.nextCp) << c.cp << "/" << c.number;
    EXPECT_EQ(game->sudoku->index, c.nextNumber) << c.cp << "/" << c.number;
    EXPECT_TRUE(StarManager::inst().IsNeedShowStar);
  }
  // Back to the menu: the menu slides in, then the game screen goes.
  win->ReturnStartUI();
  Frames(40);
  EXPECT_FALSE(win->isShowing);
  EXPECT_TRUE(WindowManager::inst().IsWindowShowing<MainSceneWindow>());
  // Each ToNectLvl call above raised this flag; it must be down again once the menu has come up.
  EXPECT_FALSE(StarManager::inst().IsNeedShowStar);
}

TEST_F(SudokuWindowTest, FocusChangesAndHidingSaveTheGame) {
  SudokuWindow::CountingPad(false);  // the wrong 1 below is a number the board has finished
  auto game = Start(kCp4, 1);
  Enter(1, 1);
  Enter(2, 1);  // wrong
  win->OnClickElement(6, 4);
  win->UseTip();
  Frames(130);
  // Entries and tips alone have not written the chapter file, so its appearance below is the work
  // of the focus change.
  ASSERT_FALSE(Exists("Data/Sudoku/cp_5.txt"));
  win->numbersPanel->SetActive(false);
  win->DoApplicationFocus(false);
  EXPECT_TRUE(win->numbersPanel->activeSelf());
  EXPECT_TRUE(log.Has(plat::LogType::Log, "保存游戏"));
  ASSERT_TRUE(Exists("Data/Sudoku/cp_5.txt"));
  // The file is removed so that finding it again proves that Hide writes one by itself.
  std::filesystem::remove(DataFile("Data/Sudoku/cp_5.txt"));
  win->Hide();
  EXPECT_TRUE(Exists("Data/Sudoku/cp_5.txt")) << "hiding saves too";

  // The record as a new process reads it back.
  Restart();
  auto record = Puzzle(kCp4, 1)->userData;
  ASSERT_TRUE(record);
  // The test still holds the old game object after the restart, so its values can be compared with
  // what was read from disk.
  EXPECT_EQ(record->time, game->time);
  EXPECT_GE(record->time, 2);
  EXPECT_EQ(record->life, game->life);
  EXPECT_EQ(record->tools, game->tools);
  // 100 for the right entry, less 100 for the wrong one, plus 100 for the tip.
  EXPECT_EQ(record->score, 100);
  for (int cell : {1, 6})
    EXPECT_NE(std::find(record->kowned.begin(), record->kowned.end(), cell), record->kowned.end());
  // The wrongly filled cell 2 must not come back as a solved one.
  EXPECT_EQ(std::find(record->kowned.begin(), record->kowned.end(), 2), record->kowned.end());
}

TEST_F(SudokuWindowTest, ACompletedRowFlashesOutwardFromTheCell) {
  auto game = Start(0, 1);
  // Row 4 complete but for column 4; its column and box stay open.
  for (auto& e : game->elements) {
    if (e->y == 4) e->type = e->x == 4 ? EleType::Unkowned : EleType::Kowned;
    // Column 4 is opened at row 0 and the middle box at column 3 of row 3, so the entry below
    // completes the row and nothing else.
    if ((e->x == 4 && e->y == 0) || (e->x == 3 && e->y == 3)) e->type = EleType::Unkowned;
  }
  // Cell types were changed behind the window's back, so the game is set again to bring the board
  // in line with them.
  win->SettedSudoku(game);
  Frames(2);
  const int cell = 4 * 9 + 4;
  win->OnClickElement(cell, 9);
  // With no key object there is no chip to wait for, and the number is judged within the call; the
  // first lights are checked before a frame passes.
  win->ClickNumber(game->sudoku->GetNumberByIndex(cell), nullptr);
  auto lit = [&](int x) { return Cell(4 * 9 + x)->flash->IsLit(); };
  EXPECT_TRUE(lit(3) && lit(5));
  EXPECT_FALSE(lit(2) || lit(6));
  Frames(8);  // 0.133 s
  EXPECT_TRUE(lit(2) && lit(6));
  EXPECT_FALSE(lit(1) || lit(7) || lit(0) || lit(8));
  Frames(14);  // 0.367 s
  // The cells at distance 4 are lit by now, while those at distance 1, lit at the entry, have gone
  // dark: the wave moves on and does not fill the row.
  EXPECT_TRUE(lit(0) && lit(8));
  EXPECT_FALSE(lit(3) || lit(5)) << "each light goes after 0.2 s";
  EXPECT_FALSE(Cell(3 * 9 + 4)->flash->IsLit()) << "the open column does not flash";
}

TEST_F(SudokuWindowTest, SixBySixBoxesAreTwoRowsOfThreeColumns) {
  Start(4, 1);
  ASSERT_EQ(win->gridItems.size(), 6u);
  for (auto& [box, items] : win->gridItems) {
    ASSERT_EQ(items.size(), 6u);
    for (auto& it : items) {
      // Whole-number division gives the box: row 3, column 4 is 3 / 2 * 2 + 4 / 3 = 2 + 1 = 3.
      EXPECT_EQ(it->ele->y / 2 * 2 + it->ele->x / 3, box);
    }
  }
  EXPECT_TRUE(On(win->line6));
  EXPECT_EQ(win->currentInputs.get(), win->listNumbers6.get());
}

TEST_F(SudokuWindowTest, TheClockAnnouncesEachWholeSecondOnce) {
  auto* go = plat::GameObject::Create("clock");
  auto* t = go->AddComponent<CutDown2>();
  EXPECT_EQ(CutDown2::inst(), t);
  int seconds = 0, completed = 0;
  t->oneSeceondEvent = [&](CutDown2*) { ++seconds; };
  // A length of -1 runs on without an end, where the 1.5 used further down is a limit.
  t->start(-1);
  for (int i = 0; i < 600 * 50; ++i) plat::Engine::inst().Step(0.02f);  // ten minutes of fixed steps
  EXPECT_NEAR(t->CurrentTime(), 600, 1);
  // One event for each whole second over 30000 small steps: a skipped or doubled second would make
  // the two counts differ.
  EXPECT_EQ(seconds, t->CurrentTime());
  t->stop();
  Frames(60);
  EXPECT_EQ(seconds, t->CurrentTime());
  t->completedEvent = [&](CutDown2*) { ++completed; };
  t->start(1.5f);
  Frames(120);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(t->iStop);
  // The 120 frames last two seconds, but the time is held at the limit of 1.5 and does not run
  // past it.
  EXPECT_FLOAT_EQ(t->currentTime, 1.5f);
  EXPECT_FALSE(t->oneSeceondEvent) << "a finished countdown drops its callbacks";
}

TEST_F(SudokuWindowTest, EndlessGamesResumeFinishedAndReplayFromLevelOne) {
  auto& endless = SudokuEndlessData::inst();
  endless.CreateCp(12);
  // The save is altered before SetData reads it; passing false there takes over the zero lives, so
  // the game is lost before it is shown.
  endless.sudoku->userData->life = 0;  // saved with no lives left
  auto game = std::make_shared<SudokuGameData>();
  game->modeType = ModeType::Endless;
  game->SetData(endless.sudoku, false);
  ASSERT_TRUE(game->IsFail());
  win->SettedSudoku(game);
  win->Show();
  EXPECT_TRUE(MessageBoxManager::inst().isShowingMsgBox()) << "the no-tries prompt at once";
  Frames(130);
  EXPECT_EQ(game->time, 0) << "no clock for a failed game";
  EXPECT_FALSE(Shown(win->score));
  EXPECT_TRUE(Shown(win->life));

  win->ReplayGame();
  EXPECT_EQ(endless.cp, 1);
  int shown = 0;
  for (auto& e : game->elements) shown += e->type == EleType::Kowned;
  // Level 1 shows 71 of the 81 cells, leaving ten to fill. The replay goes back to this level from
  // level 12.
  EXPECT_EQ(shown, 71);
  EXPECT_FALSE(game->IsOver());
  EXPECT_FALSE(win->updateComponent->iStop);
}

TEST_F(SudokuWindowTest, ALanguageChangeRewritesTheTitleAndScore) {
  LanguageManager& lang = LanguageManager::inst();
  lang.Init();
  const LanguageType before = lang.languageType();
  lang.languageType(LanguageType::EN);
  auto game = Start(kCp4, 1);
  const std::string english = TextOf(win->title);
  lang.languageType(LanguageType::CN);
  // No frames are stepped after the change, so the title must be rewritten by the language change
  // itself.
  EXPECT_NE(TextOf(win->title), english);
  EXPECT_EQ(TextOf(win->title), game->GetCpName());
  EXPECT_EQ(win->titleStr, game->GetCpName());
  EXPECT_EQ(TextOf(win->score), lang.GetTxt("score") + ":0");
  // The language is shared by the process and goes back to what it was before the test.
  lang.languageType(before);
}

// The clock counts only while the board is in front of the player: not behind a question, a panel or a window
// on top, nor while the application is out of focus or in the background.
TEST_F(SudokuWindowTest, TheClockCountsOnlyWhileTheBoardIsInFront) {
  auto game = Start(kCp4, 1);
  Frames(61);
  ASSERT_EQ(game->time, 1);
  struct Cover {
    const char* name;
    std::function<void()> on, off;
  };
  auto hideBoxes = [this] {
    for (MessageBox* b : ShownBoxes()) b->Hide();
  };
  const Cover covers[] = {
      {"the leave question", [this] { win->DoPauseKey(); }, hideBoxes},
      {"the settings panel", [] { SettingPanel::inst()->Show(); }, [] { SettingPanel::inst()->Hide(); }},
      {"the rules", [] { PlayRuleWindow::inst()->Show(); }, [] { PlayRuleWindow::inst()->Hide(); }},
      {"the rating prompt", [] { StarUI::inst()->Show(); }, [] { StarUI::inst()->Hide(); }},
      // Losing the focus pauses the game, so the board stays covered until the player resumes.
      {"focus lost", [] { plat::Engine::inst().SendApplicationFocus(false); },
       [this] {
         plat::Engine::inst().SendApplicationFocus(true);
         win->ResumeGame();
       }},
      {"in the background", [] { plat::Engine::inst().SendApplicationPause(true); },
       [] { plat::Engine::inst().SendApplicationPause(false); }},
  };
  for (const Cover& c : covers) {
    const int before = game->time;
    c.on();
    // 130 frames are over two seconds, long enough that a clock still running would have moved on.
    Frames(130);
    EXPECT_EQ(game->time, before) << c.name;
    // The stop flag stays off, so the clock goes on by itself once the cover is gone and needs no
    // new start.
    EXPECT_FALSE(win->updateComponent->iStop) << c.name << ": held, not stopped";
    c.off();
    Frames(30);  // leave animations
    EXPECT_TRUE(win->BoardInFront()) << c.name;
    // 70 frames are more than one second, so at least one whole second must be added whatever
    // fraction was left before.
    Frames(70);
    EXPECT_GT(game->time, before) << c.name << " gone: the clock runs on";
  }
}

TEST_F(SudokuWindowTest, ARestartedGameDrawsItsGivensAndNotes) {
  SudokuEndlessData::inst().CreateCp(1);
  auto s = SudokuEndlessData::inst().sudoku;
  // A copy, taken before play adds to the known cells and before the restart loads the puzzle
  // again.
  const std::vector<int> givens = s->kownedIndex;
  int open = -1, entered = -1;
  {
    auto game = std::make_shared<SudokuGameData>();
    game->modeType = ModeType::Endless;
    game->SetData(s, true);
    std::vector<int> empty;
    for (const auto& e : game->elements)
      if (e->type != EleType::Kowned) empty.push_back(e->index);
    ASSERT_GE(empty.size(), 2u);
    entered = empty[0];
    open = empty[1];
    // Enters the cell's own solution number, so it is kept and saved as solved. The moves go
    // straight to the game, without the window.
    ApplyMove(*game, SudokuMove::Enter(entered, game->elements[entered]->num));
    ApplyMove(*game, SudokuMove::Note(open, 6));
    ApplyMove(*game, SudokuMove::Note(open, 1));
    ASSERT_TRUE(SaveGameInPlay(*game));
  }
  Restart();
  SudokuEndlessData::inst().Load();
  auto game = std::make_shared<SudokuGameData>();
  game->modeType = ModeType::Endless;
  game->SetData(SudokuEndlessData::inst().sudoku, false);
  win->SettedSudoku(game);
  win->Show();
  Frames(3);
  EXPECT_TRUE(Cell(givens.front())->IsGiven());
  // Both cells come back as solved, yet the save must still tell a dealt number from an entered
  // one.
  EXPECT_FALSE(Cell(entered)->IsGiven()) << "the player's number keeps the player's colour";
  EXPECT_TRUE(Shown(Cell(open)->txt_token));
  // The notes keep the order in which they were made, 6 before 1, through saving and loading.
  EXPECT_EQ(TextOf(Cell(open)->txt_token), "6,1");
}

// Each mode shows its own lives, tips and score, whatever the game before it showed.
TEST_F(SudokuWindowTest, EachModeShowsItsOwnLivesTipsAndScore) {
  SudokuCustomData::inst().content_base = std::string(81, '0');
  SudokuCustomData::inst().ReStart();
  SudokuEndlessData::inst().CreateCp(1);
  SudokuDailyInfo::inst().CreateCp();
  struct Case {
    ModeType mode;
    bool life, tip, score;
  };
  // The order is the point: Daily follows Custom and then Endless, so whatever the mode before it
  // hid must be switched on again.
  const Case cases[] = {
      {ModeType::Custom, false, false, false}, {ModeType::Daily, true, true, true},
      {ModeType::Endless, true, true, false},  {ModeType::Daily, true, true, true},
      {ModeType::Cp, true, true, true},
  };
  for (const Case& c : cases) {
    std::shared_ptr<Sudoku> s = c.mode == ModeType::Custom    ? SudokuCustomData::inst().sudoku
                                : c.mode == ModeType::Endless ? SudokuEndlessData::inst().sudoku
                                : c.mode == ModeType::Daily   ? SudokuDailyInfo::inst().sudoku
                                                              : Puzzle(kCp4, 1);
    auto game = std::make_shared<SudokuGameData>();
    game->modeType = c.mode;
    game->SetData(s, true);
    // The window is not shown here and no frames pass, so setting the game has to update these
    // widgets by itself.
    win->SettedSudoku(game);
    EXPECT_EQ(Shown(win->life), c.life) << static_cast<int>(c.mode);
    EXPECT_EQ(win->btnTip->gameObject()->activeSelf(), c.tip) << static_cast<int>(c.mode);
    EXPECT_EQ(Shown(win->score), c.score) << static_cast<int>(c.mode);
  }
}
