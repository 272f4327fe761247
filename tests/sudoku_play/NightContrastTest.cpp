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
#include "ui/windows/WindowManager.h"

namespace {

// WCAG relative luminance and contrast of two opaque colours (0..1 channels).
double Luminance(double r, double g, double b) {
  auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
double Contrast(const plat::Color& a, const plat::Color& b) {
  const double la = Luminance(a.r, a.g, a.b), lb = Luminance(b.r, b.g, b.b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class NightContrastTest : public PlayFixture {
 protected:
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
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    plat::UIRenderBridge::Attach(&renderer);
    NightModeMgr::inst().IsOpen(true);
  }
  void TearDown() override {
    NightModeMgr::inst().IsOpen(false);
    plat::UIRenderBridge::Attach(nullptr);
    plat::Engine::Reset();
    plat::Input::Clear();
    UIManager::inst().Reset();
    PlayFixture::TearDown();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::Engine::inst().Step(1.0f / 60.0f);
  }

  // A drop shadow: a sibling drawn later shows the same text.
  static bool IsShadow(plat::Text* t) {
    plat::GameObject* parent = t->gameObject()->parent();
    if (!parent) return false;
    bool after = false;
    for (int i = 0; i < parent->childCount(); ++i) {
      plat::GameObject* c = parent->GetChild(i);
      if (c == t->gameObject()) {
        after = true;
        continue;
      }
      if (!after || !c->activeSelf()) continue;
      if (auto* o = c->GetComponent<plat::Text>(); o && o->text() == t->text()) return true;
    }
    return false;
  }

  // The texts of `screen` whose contrast is too low, one line each.
  std::vector<std::string> Faults(Window* screen) {
    Frames(40);  // opening tweens done
    std::vector<plat::Text*> texts;
    for (plat::Text* t : screen->gameObject()->GetComponentsInChildren<plat::Text>())
      if (t->enabled() && t->gameObject()->activeInHierarchy() && !t->text().empty() && t->color.a > 0.05f &&
          !IsShadow(t))
        texts.push_back(t);
    int w = 0, h = 0;
    const std::vector<uint8_t> shown = renderer.ReadPixels(&w, &h);
    if (const char* dir = std::getenv("NIGHT_SHOTS")) {  // frames kept for a person to look at
      std::filesystem::create_directories(dir);
      renderer.SavePNG(std::string(dir) + "/" + std::to_string(++shots_) + "_" + screen->gameObject()->name() + ".png");
    }
    for (plat::Text* t : texts) t->enabled(false);
    Frames(1);
    const std::vector<uint8_t> under = renderer.ReadPixels(&w, &h);
    for (plat::Text* t : texts) t->enabled(true);
    std::vector<std::string> out;
    for (plat::Text* t : texts) {
      const plat::Rect r = plat::RectUtil::WorldBounds(t->transform());
      const plat::Vec2 a = plat::Screen::CanvasToPixel({r.x, r.y + r.height});
      const plat::Vec2 b = plat::Screen::CanvasToPixel({r.x + r.width, r.y});
      const int x0 = std::max(0, static_cast<int>(a.x)), x1 = std::min(w, static_cast<int>(b.x));
      const int y0 = std::max(0, static_cast<int>(a.y)), y1 = std::min(h, static_cast<int>(b.y));
      if (x1 - x0 < 2 || y1 - y0 < 2) continue;  // off screen
      // The colour most of the box shows without the text: what the text is read against. A text that changes
      // no pixel is covered (a lock over a tile's label) and not read at all.
      std::map<uint32_t, int> counts;
      bool seen = false;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const size_t at = (static_cast<size_t>(y) * w + x) * 4;
          const uint8_t* p = &under[at];
          ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
          seen =
              seen || std::abs(shown[at] - p[0]) + std::abs(shown[at + 1] - p[1]) + std::abs(shown[at + 2] - p[2]) > 24;
        }
      if (!seen) continue;
      const uint32_t mode =
          std::max_element(counts.begin(), counts.end(), [](auto& l, auto& r) { return l.second < r.second; })->first;
      const plat::Color bg{((mode >> 16) & 255) / 255.0f, ((mode >> 8) & 255) / 255.0f, (mode & 255) / 255.0f, 1};
      const plat::Color fg = plat::Color::Lerp(bg, {t->color.r, t->color.g, t->color.b, 1}, t->color.a);
      const float px = t->fontSize * (static_cast<float>(W) / 1080.0f);
      const bool bold = t->fontStyle == plat::Text::FontStyle::Bold;
      const bool large = px >= 24 || (bold && px >= 18.66f);
      const double need = large ? 3.0 : 4.5, got = Contrast(fg, bg);
      if (got < need) {
        std::ostringstream m;
        m.precision(2);
        m << std::fixed << t->gameObject()->name() << " \"" << t->text().substr(0, 24) << "\" " << got << ":1 (needs "
          << need << ")";
        out.push_back(m.str());
      }
    }
    return out;
  }
  plat::render::HeadlessRenderer renderer{{W, H}};
  int shots_ = 0;
};

TEST_F(NightContrastTest, EveryTextOfEveryScreenIsReadableAtNight) {
  struct Screen {
    const char* name;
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
         win->SettedSudoku(game);
         win->Show();
         PlayEveryLight(win, *game);
         return static_cast<Window*>(win);
       }},
  };
  for (const Screen& s : screens) {
    Window* w = s.open();
    ASSERT_NE(w, nullptr) << s.name;
    for (const std::string& f : Faults(w)) ADD_FAILURE() << s.name << ": " << f;
    w->Hide();
    Frames(2);
  }
}

}  // namespace
