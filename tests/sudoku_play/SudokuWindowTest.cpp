// The Sudoku game screen built from its template without a display: taps through the event system, entries
// judged when the flying number lands, notes, tips, lives, the clock, region flashes, the win and its saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "ads/AdsWrap.h"
#include "ads/NetParamsExtends.h"
#include "framework/NightModeMgr.h"
#include "platform/Engine.h"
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
#include "sudoku/play/OverWindow.h"
#include "sudoku/play/SudokuEleFlashComponent.h"
#include "sudoku/play/SudokuElementItem.h"
#include "sudoku/play/SudokuWindow.h"
#include "tests/sudoku_play/PlayFixture.h"
#include "ui/MessageBox.h"
#include "ui/UIManager.h"
#include "ui/WindowManager.h"
#include "ui/WindowTransform.h"

using plat::InputEvent;

namespace {

class SudokuWindowTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    plat::Engine::Reset();
    plat::Input::Clear();
    plat::EventSystem::inst().Reset();
    plat::Screen::SetSize(1080, 1920);
    plat::Templates::ClearCache();
    UIManager::inst().Reset();
    plat::UICanvasRuntime::Install();
    UIManager::inst().Init();
    NightModeMgr::inst().IsOpen(false);
    Restart();
    win = SudokuWindow::inst();
    ASSERT_NE(win, nullptr);
  }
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
    game->SetData(Puzzle(chapter, number), fresh);
    win->SettedSudoku(game);
    win->Show();
    Frames(3);
    return game;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::Engine::inst().Step(1.0f / 60.0f);
  }
  static void TapNode(plat::GameObject* g) {
    ASSERT_NE(g, nullptr);
    plat::UICanvasRuntime::LayoutAll();
    plat::Vec2 px = plat::Screen::CanvasToPixel(plat::RectUtil::WorldCenter(g->transform()));
    plat::Input::PushPointer(InputEvent::Type::PointerDown, px);
    Frames(1);
    plat::Input::PushPointer(InputEvent::Type::PointerUp, px);
    Frames(1);
  }
  SudokuElementItem* Cell(int index) const { return win->GetItem(index); }
  GameInputItem* Key(int value) const {
    ListView* pad = win->currentInputs.get();
    return pad ? pad->GetItem<GameInputItem>(value - 1) : nullptr;
  }
  // Taps the cell, then the key, and waits for the chip to land and come home.
  void Enter(int index, int value) {
    TapNode(Cell(index)->gameObject());
    TapNode(Key(value)->gameObject());
    for (int i = 0; i < 120 && !win->IsCanClick; ++i) Frames(1);
    ASSERT_TRUE(win->IsCanClick) << "the chip came back";
  }
  static bool On(const plat::Ref<plat::GameObject>& g) { return g && g->activeSelf(); }
  static std::string TextOf(const plat::Ref<plat::Text>& t) { return t ? t->text() : "<none>"; }
  static bool Shown(const plat::Ref<plat::Text>& t) { return t && t->gameObject()->activeSelf(); }

  SudokuWindow* win = nullptr;
};

// The shipped 4 x 4 chapter puzzle 1: 2134 / 4321 / 1243 / 3412, empty cells 1, 2, 6, 9, 10, 12.
constexpr int kCp4 = 5;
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
  EXPECT_EQ(TextOf(win->life), ":" + std::to_string(game->life));
  EXPECT_EQ(TextOf(win->time), "00:00");
  EXPECT_FALSE(TextOf(win->title).empty());
  EXPECT_EQ(win->gridItems.size(), 4u);
  for (auto& [box, items] : win->gridItems) EXPECT_EQ(items.size(), 4u) << box;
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
  const std::pair<int, int> boards[] = {{0, 1}, {4, 1}, {kCp4, 1}};
  for (bool night : {false, true}) {
    NightModeMgr::inst().IsOpen(night);
    for (auto [cp, number] : boards) {
      auto game = Start(cp, number);
      // A little play so every light shows: a selected empty cell, notes, a wrong entry.
      std::vector<int> empty;
      for (auto& e : game->elements)
        if (e->type != EleType::Kowned) empty.push_back(e->index);
      ASSERT_GE(empty.size(), 3u);
      win->OnClickElement(empty[1], game->CR);
      win->ClickTokenBtn();
      win->ClickNumber(1, nullptr);
      win->ClickNumber(3, nullptr);
      win->ClickTokenBtn();
      win->OnClickElement(empty[0], game->CR);
      const int right = game->sudoku->GetNumberByIndex(empty[0]);
      win->ClickNumber(right == 1 ? 2 : 1, nullptr);
      Frames(2);
      if (dir) {
        std::filesystem::create_directories(dir);
        const std::string name = std::string(dir) + "/sudoku" + std::to_string(game->CR) + (night ? "_night" : "_day") + ".png";
        EXPECT_TRUE(renderer.SavePNG(name)) << name;
      }
    }
  }
  NightModeMgr::inst().IsOpen(false);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}
