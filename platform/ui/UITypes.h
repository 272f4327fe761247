// Small value types of the UI canvas: colours, rectangles, 2-D affine maps, text anchors and multicast events.
//
// UI world space is canvas units (the 1080-wide design canvas scaled to the window's aspect), origin at the
// bottom-left corner, y up. Pointer positions handed to event handlers use the same units.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"

namespace plat {

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
inline bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color White() { return {1, 1, 1, 1}; }
  static Color Black() { return {0, 0, 0, 1}; }
  static Color Clear() { return {0, 0, 0, 0}; }
  // "#RGB", "#RRGGBB" or "#RRGGBBAA"; false (and c untouched) when it does not parse.
  static bool FromHex(const std::string& s, Color& c);
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
  static Color Lerp(const Color& x, const Color& y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  static Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  Rect Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  bool operator==(const Rect&) const = default;
};

// Affine map of the plane: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  bool Invertible() const { return a * d - b * c != 0; }
  // Axis scale factors and rotation in degrees (shear is not used by the canvas).
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  float RotationDeg() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
  static Affine TRS(Vec2 t, float rotDeg, Vec2 s) {
    float r = rotDeg * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
};

// Where a text (or a child of a layout group) sits in its rectangle.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// Horizontal (0, 0.5, 1) and vertical (1 = top, 0.5, 0 = bottom) fractions of an anchor.
inline float AnchorFractionX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorFractionYFromTop(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

// Multicast event: listeners are called in the order added; removal by the token AddListener returned.
// Listeners added or removed while it is raised take effect from the next Invoke. A copy (a cloned
// component) starts without listeners: they belong to whoever subscribed to the original.
template <typename... Args>
class UIEvent {
 public:
  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) {
    listeners_.clear();
    return *this;
  }
  int AddListener(std::function<void(Args...)> fn) {
    listeners_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void RemoveListener(int token) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [&](const Slot& s) { return s.token == token; }),
        listeners_.end());
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& s : copy)
      if (s.fn) s.fn(args...);
  }

 private:
  struct Slot {
    int token;
    std::function<void(Args...)> fn;
  };
  std::vector<Slot> listeners_;
  int next_ = 1;
};

}  // namespace plat
