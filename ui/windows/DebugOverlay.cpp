/*
 * Records immediate-mode drawing as canvas commands and replays it through one graphic. RunPass
 * points the shared PassState at cmds_, lets the engine run its GUI callbacks, then clears the
 * pointer; a non-null pointer is what marks a pass as running. In between, DebugGUI calls turn
 * group-relative pixel rectangles into canvas rectangles and append commands, and Emit later
 * copies the finished list. Open groups form a stack that carries origin, clip and measured
 * height.
 */
#include "ui/windows/DebugOverlay.h"

#include <algorithm>

#include "framework/core/ShowFPS.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "ui/windows/GUIWindow.h"

namespace {
struct Group {
  plat::Vec2 origin;  // absolute GUI position of the group's content corner (scroll applied)
  plat::Rect clip;    // absolute GUI clip rectangle
  float extent = 0;   // lowest content edge drawn, relative to the content corner
};
struct PassState {
  // Target of the running pass, null outside one; InPass tests just this.
  std::vector<plat::UIDrawCmd>* out = nullptr;
  std::vector<Group> groups;
  // Not owned; the GUIWindow destructor takes its pointer out.
  std::vector<GUIWindow*> windows;
  plat::Ref<DebugOverlay> overlay;
};
PassState& P() {
  static PassState p;
  return p;
}

// A rectangle relative to the innermost group, made absolute; the group's extent grows to cover it.
plat::Rect Absolute(const plat::Rect& r) {
  auto& gs = P().groups;
  if (gs.empty()) return r;
  Group& g = gs.back();
  // r is still relative here, so the measured height does not depend on how far the group is
  // scrolled.
  g.extent = std::max(g.extent, r.y + r.height);
  return {r.x + g.origin.x, r.y + g.origin.y, r.width, r.height};
}

plat::Rect AbsToCanvas(const plat::Rect& a) {
  plat::Vec2 p1 = plat::Screen::PixelToCanvas({a.x, a.y});
  plat::Vec2 p2 = plat::Screen::PixelToCanvas({a.x + a.width, a.y + a.height});
  return plat::Rect::MinMax(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y));
}

bool InsideClip(plat::Vec2 px) {
  for (const Group& g : P().groups)
    if (!g.clip.Contains(px)) return false;
  return true;
}

void Push(plat::UIDrawCmd cmd) {
  if (P().out) P().out->push_back(std::move(cmd));
}
}  // namespace

// ---- DebugGUI ----

bool DebugGUI::InPass() { return P().out != nullptr; }

plat::Rect DebugGUI::ToCanvas(const plat::Rect& r) {
  auto& gs = P().groups;
  // Worked out without Absolute, so that asking for a position does not grow the group's extent.
  plat::Rect a = gs.empty() ? r : plat::Rect{r.x + gs.back().origin.x, r.y + gs.back().origin.y, r.width, r.height};
  return AbsToCanvas(a);
}

void DebugGUI::Box(const plat::Rect& r, const plat::Color& c) {
  if (!InPass()) return;
  plat::UIDrawCmd cmd;
  cmd.kind = plat::UIDrawCmd::Kind::Rect;
  cmd.rect = AbsToCanvas(Absolute(r));
  cmd.color = c;
  Push(cmd);
}

void DebugGUI::Label(const plat::Rect& r, const std::string& text, const plat::Color& c, int fontSize,
                     plat::TextAnchor align) {
  if (!InPass() || text.empty()) return;
  plat::UIDrawCmd cmd;
  cmd.kind = plat::UIDrawCmd::Kind::Text;
  cmd.rect = AbsToCanvas(Absolute(r));
  cmd.color = c;
  cmd.path = text;
  // GUI sizes are window pixels; the canvas draws in its own units.
  cmd.fontSize = static_cast<float>(fontSize) / plat::Screen::scaleFactor();
  cmd.alignment = align;
  cmd.wrap = true;
  Push(cmd);
}

bool DebugGUI::Button(const plat::Rect& r, const std::string& text) {
  if (!InPass()) return false;
  const plat::Rect canvas = ToCanvas(r);
  const plat::Vec2 mouse = plat::Input::mousePosition();
  // The mouse position is in canvas units but the group clips are in pixels, hence the conversion;
  // a part of a button scrolled out of view does not react.
  const bool over = canvas.Contains(mouse) && InsideClip(plat::Screen::CanvasToPixel(mouse));
  Box(r, over ? plat::Color{0.35f, 0.35f, 0.42f, 0.95f} : plat::Color{0.25f, 0.25f, 0.3f, 0.95f});
  Label(r, text, plat::Color::White(), 20, plat::TextAnchor::MiddleCenter);
  return over && plat::Input::GetMouseButtonUp(0);
}

void DebugGUI::BeginGroup(const plat::Rect& r, plat::Vec2 scroll) {
  if (!InPass()) return;
  // Must come before the push: r is relative to the enclosing group, whose extent grows to cover
  // it.
  plat::Rect a = Absolute(r);
  plat::Rect clip = a;
  if (!P().groups.empty()) clip = clip.Intersect(P().groups.back().clip);
  // Scroll moves the origin but not the clip. For an outermost group at y 20 with a scroll of 60
  // the origin is -40, so content at y 100 lands at pixel 60.
  P().groups.push_back({{a.x - scroll.x, a.y - scroll.y}, clip, 0});
  plat::UIDrawCmd cmd;
  cmd.kind = plat::UIDrawCmd::Kind::PushClip;
  cmd.rect = AbsToCanvas(clip);
  Push(cmd);
}

float DebugGUI::EndGroup() {
  if (!InPass() || P().groups.empty()) return 0;
  const float extent = P().groups.back().extent;
  P().groups.pop_back();
  plat::UIDrawCmd cmd;
  cmd.kind = plat::UIDrawCmd::Kind::PopClip;
  Push(cmd);
  return extent;
}

float DebugGUI::WheelOver(const plat::Rect& r) {
  auto& gs = P().groups;
  plat::Rect a = gs.empty() ? r : plat::Rect{r.x + gs.back().origin.x, r.y + gs.back().origin.y, r.width, r.height};
  float sum = 0;
  for (const auto& e : plat::Input::FrameEvents())
    if (e.type == plat::InputEvent::Type::Wheel && a.Contains(e.pos)) sum += e.wheel.y;
  return sum;
}

// ---- DebugOverlay ----

DebugOverlay* DebugOverlay::instance() { return P().overlay.get(); }

DebugOverlay* DebugOverlay::Install() {
  if (DebugOverlay* o = P().overlay.get()) return o;
  plat::GameObject* g = plat::GameObject::Create("DebugOverlay");
  g->dontDestroyOnLoad = true;
  g->AddComponent<plat::Canvas>()->sortingOrder = kSortingOrder;
  DebugOverlay* o = g->AddComponent<DebugOverlay>();
  P().overlay.Reset(o);
  // The hook captures nothing, so it holds no pointer to the overlay.
  ShowFPS::DrawLabel() = [](const std::string& text, float x, float y, float w, float h, const ShowFPS::Style& s) {
    DebugGUI::Label({x, y, w, h}, text, {s.r, s.g, s.b, s.a}, s.fontSize);
  };
  return o;
}

void DebugOverlay::AddWindow(GUIWindow* w) {
  if (!w) return;
  auto& ws = P().windows;
  if (std::find(ws.begin(), ws.end(), w) == ws.end()) ws.push_back(w);
}

void DebugOverlay::RemoveWindow(GUIWindow* w) {
  auto& ws = P().windows;
  ws.erase(std::remove(ws.begin(), ws.end(), w), ws.end());
}

void DebugOverlay::RunPass() {
  cmds_.clear();
  P().out = &cmds_;
  P().groups.clear();
  plat::Engine::inst().RunGUI();
  // Groups left open by a drawing callback are closed, so the clip stack stays balanced.
  while (!P().groups.empty()) DebugGUI::EndGroup();
  // Cleared after the loop above: EndGroup returns early outside a pass, so the loop would never
  // empty the stack.
  P().out = nullptr;
}

void DebugOverlay::OnGUI() {
  auto windows = P().windows;  // a window's drawing may show or hide windows
  // Walks the copy but checks the live list, so a window removed by an earlier one is not touched
  // and one added now waits for the next pass.
  for (GUIWindow* w : windows)
    if (std::find(P().windows.begin(), P().windows.end(), w) != P().windows.end()) w->DrawWindow();
}

void DebugOverlay::Emit(plat::UIDrawList& out, const plat::Affine&, const plat::Rect&, const plat::Color&) const {
  // The commands are already in canvas units, so the transform, rectangle and colour passed in are
  // not applied.
  out.cmds.insert(out.cmds.end(), cmds_.begin(), cmds_.end());
}
