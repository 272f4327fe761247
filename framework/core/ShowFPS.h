// Frames-per-second counter, drawn as "FPS:" and the value in the debug overlay.
#pragma once

#include <functional>
#include <string>

#include "utils/SingerMonoObject.h"

class ShowFPS : public SingerMonoObject<ShowFPS> {
  PLAT_COMPONENT(ShowFPS)
 public:
  float UpdateInterval = 0.5f;
  int value() const { return lastValue_; }
  std::string Label() const { return "FPS:" + std::to_string(lastValue_); }
  // Text style of the overlay: no background, red, size 40, in a 200 × 200 rectangle at (100, 100).
  struct Style {
    float r = 1, g = 0, b = 0, a = 1;
    int fontSize = 40;
  } style;
  // The drawing layer sets this to draw the label during the debug pass.
  static std::function<void(const std::string& text, float x, float y, float w, float h, const Style&)>& DrawLabel();

 protected:
  void Awake() override;
  void Update() override;
  void OnGUI() override;

 private:
  int frames_ = 0;
  float accum_ = 0;
  int lastValue_ = 0;
};
