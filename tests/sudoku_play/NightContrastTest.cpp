// The night look, read as a player reads it: every landed screen drawn offscreen at night, and every text on it
// measured against what lies under it (the same frame drawn with the texts hidden). Below 4.5 : 1, or 3 : 1 for
// large text, a text is hard to read. With NIGHT_SHOTS=DIR the frames are kept as PNGs there.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/settings/NightModeMgr.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/RenderBridge.h"
#include "sudoku/play/AboutPanel.h"
#include "sudoku/play/GuidePanel.h"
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
#include "tests/sudoku_play/PlayFixture.h"
#include "tests/utils/TextContrast.h"
#include "ui/windows/WindowManager.h"

namespace {

// Opens the game's screens one after another in night mode and reports each text whose contrast
// with its background is too low. SetUp builds a clean UI runtime with an offscreen renderer
// attached. The test then opens a screen, passes it to Faults, which steps frames and measures the
// texts, and hides it before the next one. The renderer, the UI managers and the night setting are
// shared by all screens, so TearDown undoes them for later tests.
class NightContrastTest : public PlayFixture {
 protected:
  // The screen and the renderer both take their size from here, so layout and drawn pixels agree.
  static constexpr int W = 540, H = 960;
  void SetUp() override {
    PlayFixture::SetUp();
    plat::Engine::Reset();
    plat::Input::Clear();
    plat::EventSystem::inst().Reset();
    plat::Screen::SetSize(W, H);
    plat::Templates::ClearCache();
    UIManager::inst().Reset();
    plat::UICanvasRuntime::Install();
    UIManager::inst().Init();
    LanguageManager::inst().Init();
    LanguageManager::inst().languageType(LanguageType::EN);
    Restart();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no screen is measured
    // without a working renderer. TearDown still runs.
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    plat::UIRenderBridge::Attach(&renderer);
    NightModeMgr::inst().IsOpen(true);
  }
  void TearDown() override {
    NightModeMgr::inst().IsOpen(false);
    // The bridge was given the address of a fixture member, which is destroyed after TearDown, so
    // it must be detached here.
    plat::UIRenderBridge::Attach(nullptr);
    plat::Engine::Reset();
    plat::Input::Clear();
    UIManager::inst().Reset();
    PlayFixture::TearDown();
  }
  // Static, so that it can be handed to LowContrastTexts as a plain function. Each step is a
  // sixtieth of a second, so n = 60 advances one second.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::Engine::inst().Step(1.0f / 60.0f);
  }

  std::vector<std::string> Faults(Window* screen) {
    // The running number keeps the names apart when one window is measured twice: the chapter
    // window is opened as the second and the third screen, so its names start with 2_ and 3_.
    return text_contrast::LowContrastTexts(renderer, screen->gameObject(), Frames,
                                           std::to_string(++shots_) + "_" + screen->gameObject()->name());
  }
  plat::render::HeadlessRenderer renderer{{W, H}};
  int shots_ = 0;
};

TEST_F(NightContrastTest, EveryTextOfEveryScreenIsReadableAtNight) {
  struct Screen {
    const char* name;
    // Each function opens its screen and returns it as the common base type, so the loop below can
    // treat them all alike.
    std::function<Window*()> open;
  };
  const std::vector<Screen> screens = {
      {"main menu",
       [] {
         MainSceneWindow::inst()->Show();
         return static_cast<Window*>(MainSceneWindow::inst());
       }},
      {"chapters",
       [] {
         LvlWindow::inst()->Show();
         return static_cast<Window*>(LvlWindow::inst());
       }},
      {"a chapter's puzzles",
       [] {
         LvlWindow::inst()->Show();
         // The window has to be shown first; this call then moves it on from the chapter list to
         // the puzzles of chapter 0.
         LvlWindow::inst()->EntrySmallCpSelected(0);
         return static_cast<Window*>(LvlWindow::inst());
       }},
      {"settings",
       [] {
         SettingPanel::inst()->Show();
         return static_cast<Window*>(SettingPanel::inst());
       }},
      {"about",
       [] {
         AboutPanel::inst()->Show();
         return static_cast<Window*>(AboutPanel::inst());
       }},
      {"end of game",
       [] {
         OverWindow::inst()->SetDataAndShow("4×4 - Level 1", "01:00", "00:50", nullptr, nullptr, 0);
         return static_cast<Window*>(OverWindow::inst());
       }},
      {"pause",
       [] {
         StopPanel::inst()->Show();
         return static_cast<Window*>(StopPanel::inst());
       }},
      {"24 rules",
       [] {
         GuidePanel::inst()->Show();
         return static_cast<Window*>(GuidePanel::inst());
       }},
      {"rules",
       [] {
         PlayRuleWindow::inst()->Show();
         return static_cast<Window*>(PlayRuleWindow::inst());
       }},
      {"more games",
       [] {
         MoreGameWindow::inst()->Show();
         return static_cast<Window*>(MoreGameWindow::inst());
       }},
      {"rating",
       [] {
         StarUI::inst()->Show();
         return static_cast<Window*>(StarUI::inst());
       }},
      {"lose",
       [] {
         LoseWindow::inst()->Show();
         return static_cast<Window*>(LoseWindow::inst());
       }},
      {"game with notes and a wrong entry",
       [] {
         SudokuWindow* win = SudokuWindow::inst();
         auto game = std::make_shared<SudokuGameData>();
         game->modeType = ModeType::Cp;
         game->SetData(SudokuManager::inst().GetSudoku(0, 1), true);
         // The window receives its game before it is shown, and the moves are played once it is
         // open.
         win->SettedSudoku(game);
         win->Show();
         PlayEveryLight(win, *game);
         return static_cast<Window*>(win);
       }},
  };
  for (const Screen& s : screens) {
    Window* w = s.open();
    ASSERT_NE(w, nullptr) << s.name;
    // These failures are not fatal, so one run lists the faults of every screen instead of
    // stopping at the first.
    for (const std::string& f : Faults(w)) ADD_FAILURE() << s.name << ": " << f;
    w->Hide();
    // Two frames pass after hiding, so the next screen does not open in the same frame.
    Frames(2);
  }
}

}  // namespace
