/*
 * Draws a titled box with a vertically scrolled content area and enters or leaves the overlay's
 * window list. The height that Draw covers in one pass sets the scroll range of the next.
 */
#include "ui/windows/GUIWindow.h"

#include <algorithm>

#include "ui/windows/DebugOverlay.h"

namespace {
constexpr float kTitleHeight = 20;  // the scroll view starts below the title
constexpr float kWheelStep = 40;    // GUI pixels per wheel notch
}  // namespace

GUIWindow::GUIWindow(int windowId, std::string windowTitle, const plat::Rect& position)
    : id(windowId), title(std::move(windowTitle)), Position(position) {}

GUIWindow::~GUIWindow() { DebugOverlay::RemoveWindow(this); }

void GUIWindow::ShowWindow(std::vector<std::any> objs, std::function<void()> cb) {
  Paraments = std::move(objs);
  callback = std::move(cb);
  shown_ = true;
  DebugOverlay::Install();
  DebugOverlay::AddWindow(this);
}

void GUIWindow::HideWindow() {
  shown_ = false;
  DebugOverlay::RemoveWindow(this);
}

void GUIWindow::DrawWindow() {
  DebugGUI::Box(Position);
  DebugGUI::Label({Position.x, Position.y, Position.width, kTitleHeight}, title, plat::Color::White(), 18,
                  plat::TextAnchor::UpperCenter);
  const plat::Rect view{Position.x + 10, Position.y + kTitleHeight, Position.width - 20, Position.height - 30};
  // With the default 600 by 300 Position the view is 270 high, so content of 500 gives a maximum
  // of 230; before the first pass the height is 0 and nothing scrolls.
  const float maxScroll = std::max(0.0f, contentHeight_ - view.height);
  scVector2.y = std::clamp(scVector2.y - DebugGUI::WheelOver(view) * kWheelStep, 0.0f, maxScroll);
  DebugGUI::BeginGroup(view, scVector2);
  Draw();
  contentHeight_ = DebugGUI::EndGroup();
}
