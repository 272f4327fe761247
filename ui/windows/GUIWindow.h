// An immediate-mode debug window: a titled box at Position whose content, drawn by the virtual Draw, sits in a
// scroll view. ShowWindow puts it into the debug overlay's pass (ui/windows/DebugOverlay.h).
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/UITypes.h"

class GUIWindow {
 public:
  int id = 0;
  std::string title;
  // GUI space: window pixels, origin at the top-left corner, y down.
  plat::Rect Position{0, 0, 600, 300};
  std::function<void()> callback;
  std::vector<std::any> Paraments;
  plat::Vec2 scVector2{};  // scroll position of the content
  int Index = 0;

  GUIWindow() = default;
  GUIWindow(int windowId, std::string windowTitle, const plat::Rect& position);
  virtual ~GUIWindow();
  GUIWindow(const GUIWindow&) = delete;
  GUIWindow& operator=(const GUIWindow&) = delete;

  // Stores the objects and the callback and shows the window in the debug pass from now on.
  virtual void ShowWindow(std::vector<std::any> objs, std::function<void()> cb);
  // Takes the window out of the debug pass.
  void HideWindow();
  bool isShown() const { return shown_; }
  void SetPosition(const plat::Rect& r) { Position = r; }

  // Draws the window frame, title and scroll view around Draw (the overlay calls it during its pass).
  void DrawWindow();
  // Content height drawn in the last pass, in GUI pixels.
  float contentHeight() const { return contentHeight_; }

 protected:
  // Content, in GUI coordinates relative to the scroll view's top-left corner. Empty here.
  virtual void Draw() {}

 private:
  bool shown_ = false;
  float contentHeight_ = 0;
};
