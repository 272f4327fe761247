/*
 * Counts frames over unscaled time and refreshes the shown value whenever UpdateInterval has built
 * up, whatever the time scale. With 0.5 s, 30 frames give 30 / 0.5 = 60.
 */
#include "framework/core/ShowFPS.h"

#include "platform/Engine.h"

std::function<void(const std::string&, float, float, float, float, const ShowFPS::Style&)>& ShowFPS::DrawLabel() {
  static std::function<void(const std::string&, float, float, float, float, const Style&)> f;
  return f;
}

void ShowFPS::Awake() {
  style = Style{};
  frames_ = 0;
  accum_ = 0;
  lastValue_ = 0;
}

void ShowFPS::Update() {
  ++frames_;
  accum_ += plat::Time::unscaledDeltaTime();
  if (accum_ >= UpdateInterval) {
    // Divided by the interval, not by the measured time: the overshoot carries over instead.
    lastValue_ = static_cast<int>(static_cast<float>(frames_) / UpdateInterval);
    accum_ -= UpdateInterval;
    frames_ = 0;
  }
}

void ShowFPS::OnGUI() {
  // Draws nothing until a drawing layer has set the function.
  if (DrawLabel()) DrawLabel()(Label(), 100, 100, 200, 200, style);
}
