// The debug overlay: a top canvas whose one graphic replays what the immediate-mode pass drew this frame
// (the frames-per-second label, GUIWindow windows, any component's OnGUI), above every other canvas.
//
// Once per frame, after the per-frame updates, the overlay runs the engine's immediate-mode pass
// (Engine::RunGUI); DebugGUI calls made during it are recorded as canvas draw commands, and the overlay's
// graphic emits them when the canvas builds its draw list.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIDraw.h"

class GUIWindow;

// Immediate-mode drawing calls for OnGUI. Rectangles are in GUI space: window pixels, origin top-left, y down,
// relative to the innermost group. Outside the overlay's pass they do nothing.
class DebugGUI {
 public:
  static bool InPass();
  static void Box(const plat::Rect& r, const plat::Color& c = {0.1f, 0.1f, 0.12f, 0.85f});
  static void Label(const plat::Rect& r, const std::string& text, const plat::Color& c = plat::Color::White(),
                    int fontSize = 24, plat::TextAnchor align = plat::TextAnchor::UpperLeft);
  // True on the frame a left click is released over the button.
  static bool Button(const plat::Rect& r, const std::string& text);
  // A clipped group: later rectangles are relative to r's corner, shifted up and left by scroll.
  static void BeginGroup(const plat::Rect& r, plat::Vec2 scroll = {});
  // Closes the innermost group; returns the height its content reached (GUI pixels).
  static float EndGroup();
  // GUI rectangle (relative to the current group) to canvas units.
  static plat::Rect ToCanvas(const plat::Rect& r);
  // Scroll wheel movement this frame over a GUI rectangle (positive = content moves up).
  static float WheelOver(const plat::Rect& r);
};

class DebugOverlay : public plat::Graphic {
  PLAT_COMPONENT(DebugOverlay)
 public:
  static constexpr int kSortingOrder = 30000;

  DebugOverlay() { raycastTarget = false; }
  // The overlay's own top canvas, made once (again after Engine::Reset), and the frames-per-second label's
  // drawing hooked up.
  static DebugOverlay* Install();
  static DebugOverlay* instance();

  // Windows shown through GUIWindow::ShowWindow, drawn in the order shown.
  static void AddWindow(GUIWindow* w);
  static void RemoveWindow(GUIWindow* w);

  // Runs the immediate-mode pass now and keeps its commands (done each frame after the updates).
  void RunPass();
  const std::vector<plat::UIDrawCmd>& Commands() const { return cmds_; }

  void Emit(plat::UIDrawList& out, const plat::Affine& toWorld, const plat::Rect& local,
            const plat::Color& c) const override;
  bool HitLocal(plat::Vec2, const plat::Rect&) const override { return false; }

 protected:
  void LateUpdate() override { RunPass(); }
  void OnGUI() override;

 private:
  std::vector<plat::UIDrawCmd> cmds_;
};
