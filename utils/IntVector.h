// Small integer vectors with float storage; integer accessors truncate toward zero. Cells use x = column, y = row.
#pragma once

// Plain aggregates without constructors, so the ToVector methods below can return them from a
// brace list.
struct Vector2 {
  float x = 0, y = 0;
};
struct Vector3 {
  float x = 0, y = 0, z = 0;
};
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
};

// The fraction survives a round trip: ParseVector2 of 2.7 reads as x() = 2, yet ToVector2 gives
// 2.7 back.
struct IntVector2 {
  float fx = 0, fy = 0;
  IntVector2() = default;
  IntVector2(float x, float y) : fx(x), fy(y) {}
  // Both arguments must be of one kind: an int with a float, or two doubles, fits neither overload
  // better and does not compile.
  IntVector2(int x, int y) : fx(static_cast<float>(x)), fy(static_cast<float>(y)) {}
  // A value of -0.5 reads as 0, not -1, so points just left of column 0 still land in it.
  int x() const { return static_cast<int>(fx); }
  int y() const { return static_cast<int>(fy); }
  // Writing replaces any stored fraction. A float holds whole numbers exactly up to 16777216;
  // larger ones may be rounded.
  void x(int v) { fx = static_cast<float>(v); }
  void y(int v) { fy = static_cast<float>(v); }
  static IntVector2 ParseVector2(const Vector2& v) { return IntVector2(v.x, v.y); }
  Vector2 ToVector2() const { return {fx, fy}; }
};

struct IntVector3 {
  float fx = 0, fy = 0, fz = 0;
  IntVector3() = default;
  IntVector3(float x, float y, float z) : fx(x), fy(y), fz(z) {}
  IntVector3(int x, int y, int z) : fx(static_cast<float>(x)), fy(static_cast<float>(y)), fz(static_cast<float>(z)) {}
  int x() const { return static_cast<int>(fx); }
  int y() const { return static_cast<int>(fy); }
  int z() const { return static_cast<int>(fz); }
  void x(int v) { fx = static_cast<float>(v); }
  void y(int v) { fy = static_cast<float>(v); }
  void z(int v) { fz = static_cast<float>(v); }
  // The float members select the float constructor, so nothing is cut off here.
  static IntVector3 ParseVector3(const Vector3& v) { return IntVector3(v.x, v.y, v.z); }
  Vector3 ToVector3() const { return {fx, fy, fz}; }
};

struct IntVector4 {
  float fx = 0, fy = 0, fz = 0, fw = 0;
  IntVector4() = default;
  IntVector4(float x, float y, float z, float w) : fx(x), fy(y), fz(z), fw(w) {}
  IntVector4(int x, int y, int z, int w)
      : fx(static_cast<float>(x)), fy(static_cast<float>(y)), fz(static_cast<float>(z)), fw(static_cast<float>(w)) {}
  int x() const { return static_cast<int>(fx); }
  int y() const { return static_cast<int>(fy); }
  int z() const { return static_cast<int>(fz); }
  int w() const { return static_cast<int>(fw); }
  void x(int v) { fx = static_cast<float>(v); }
  void y(int v) { fy = static_cast<float>(v); }
  void z(int v) { fz = static_cast<float>(v); }
  void w(int v) { fw = static_cast<float>(v); }
  static IntVector4 ParseVector4(const Vector4& v) { return IntVector4(v.x, v.y, v.z, v.w); }
  Vector4 ToVector4() const { return {fx, fy, fz, fw}; }
};
