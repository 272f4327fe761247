// A curve of keyframes (time, value, tangents) evaluated with cubic Hermite segments, for custom easing.
#pragma once

#include <vector>

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // Straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Smooth start and end (zero tangents) from (t0, v0) to (t1, v1).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Keeps the keys sorted by time.
  void AddKey(const Keyframe& k);
  const std::vector<Keyframe>& keys() const { return keys_; }
  // Value at t; before the first key the first value, after the last the last value; 0 with no keys.
  float Evaluate(float t) const;

 private:
  std::vector<Keyframe> keys_;
};
