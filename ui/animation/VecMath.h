// Small vector arithmetic for the step animations and effects (the engine's Vec3 is a plain struct).
#pragma once

#include <cmath>

#include "platform/Scene.h"

namespace vec_math {

inline plat::Vec3 Add(const plat::Vec3& a, const plat::Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline plat::Vec3 Sub(const plat::Vec3& a, const plat::Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline plat::Vec3 Mul(const plat::Vec3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float Length(const plat::Vec3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
inline float Deg2Rad(float d) { return d * 3.14159265358979f / 180.0f; }
// Turns a point about the z axis by deg degrees, counter-clockwise on the canvas (y up).
inline plat::Vec3 RotateZ(const plat::Vec3& p, float deg) {
  float r = Deg2Rad(deg), c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
// The object's up direction after a z turn of deg degrees.
inline plat::Vec3 UpAt(float deg) { return RotateZ({0, 1, 0}, deg); }
// The z angle that turns the up direction toward `to` from `from` (the canvas is flat, so "look at" is a z turn).
inline float LookAtZ(const plat::Vec3& from, const plat::Vec3& to) {
  float dx = to.x - from.x, dy = to.y - from.y;
  if (dx == 0 && dy == 0) return 0;
  return std::atan2(-dx, dy) * 180.0f / 3.14159265358979f;
}

}  // namespace vec_math
