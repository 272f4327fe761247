// Text contrast on a drawn frame: every shown text of a screen measured against what lies under it (the same
// frame drawn with the texts hidden), by the usual accessibility rule: 4.5 : 1, or 3 : 1 for large text.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"

namespace text_contrast {

// WCAG relative luminance and contrast of two opaque colours (0..1 channels).
inline double Luminance(double r, double g, double b) {
  auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
inline double Contrast(const plat::Color& a, const plat::Color& b) {
  const double la = Luminance(a.r, a.g, a.b), lb = Luminance(b.r, b.g, b.b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A drop shadow: a sibling drawn later shows the same text.
inline bool IsShadow(plat::Text* t) {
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

// The texts under `root` whose contrast is too low on what `renderer` draws, one line each. `frames(n)` steps
// the engine n frames (drawing each); the canvas is `designWidth` units wide. With the environment variable
// NIGHT_SHOTS=DIR the frame is also kept there as `shotName`.png for a person to look at.
inline std::vector<std::string> LowContrastTexts(plat::render::Renderer& renderer, plat::GameObject* root,
                                                 const std::function<void(int)>& frames, const std::string& shotName,
                                                 float designWidth = 1080) {
  frames(40);  // opening tweens done
  std::vector<plat::Text*> texts;
  for (plat::Text* t : root->GetComponentsInChildren<plat::Text>())
    if (t->enabled() && t->gameObject()->activeInHierarchy() && !t->text().empty() && t->color.a > 0.05f &&
        !IsShadow(t))
      texts.push_back(t);
  int w = 0, h = 0;
  const std::vector<uint8_t> shown = renderer.ReadPixels(&w, &h);
  if (const char* dir = std::getenv("NIGHT_SHOTS")) {
    std::filesystem::create_directories(dir);
    renderer.SavePNG(std::string(dir) + "/" + shotName + ".png");
  }
  for (plat::Text* t : texts) t->enabled(false);
  frames(1);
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
    const float px = t->fontSize * (static_cast<float>(w) / designWidth);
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

}  // namespace text_contrast
