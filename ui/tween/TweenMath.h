// Interpolation of the value types tweens animate (unclamped, so eased values may overshoot).
#pragma once

#include "platform/Scene.h"
#include "platform/ui/UITypes.h"

namespace tween_math {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline plat::Vec3 Lerp(const plat::Vec3& a, const plat::Vec3& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
inline plat::Color Lerp(const plat::Color& a, const plat::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Euler angles in world space: the z angles of the parents add up (2-D canvas); x and y stay local.
inline plat::Vec3 WorldEuler(const plat::Transform& t) {
  return {t.localEulerAngles.x, t.localEulerAngles.y, t.worldRotationZ()};
}
inline void SetWorldEuler(plat::Transform& t, const plat::Vec3& e) {
  float parentZ = t.parent() ? t.parent()->worldRotationZ() : 0;
  t.localEulerAngles = {e.x, e.y, e.z - parentZ};
}

}  // namespace tween_math
