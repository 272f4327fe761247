/*
 * Turns a Transform's anchors, pivot, size, rotation and scale into rectangles and 2D affine maps.
 * LocalRect and LocalToParent are the base: world corners, bounds, centre and the containment test
 * go through LocalToWorld, which chains LocalToParent up to the root. The two setters at the end
 * write the Transform's fields directly and run no layout.
 */
#include "platform/ui/RectUtil.h"

namespace plat {

Rect RectUtil::LocalRect(const Transform& t) {
  // A pivot of (0.5, 0.5) on a 100 by 40 node gives x -50 and y -20, so the pivot lands on the
  // origin.
  Vec2 s = t.rectSize();
  return {-t.pivot.x * s.x, -t.pivot.y * s.y, s.x, s.y};
}

Affine RectUtil::LocalToParent(const Transform& t) {
  Vec2 off = t.anchorOffset();
  return Affine::TRS({t.localPosition.x + off.x, t.localPosition.y + off.y}, t.localEulerAngles.z,
                     {t.localScale.x, t.localScale.y});
}

Affine RectUtil::LocalToWorld(const Transform& t) {
  Affine m = LocalToParent(t);
  // Each parent's map goes on the left, so a point passes through the node's own map first and the
  // root's last.
  for (const Transform* p = t.parent(); p; p = p->parent()) m = LocalToParent(*p) * m;
  return m;
}

void RectUtil::GetWorldCorners(const Transform& t, Vec2 out[4]) {
  Rect r = LocalRect(t);
  Affine m = LocalToWorld(t);
  out[0] = m.Apply({r.xMin(), r.yMin()});
  out[1] = m.Apply({r.xMin(), r.yMax()});
  out[2] = m.Apply({r.xMax(), r.yMax()});
  out[3] = m.Apply({r.xMax(), r.yMin()});
}

Rect RectUtil::WorldBounds(const Transform& t) {
  Vec2 c[4];
  GetWorldCorners(t, c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

Vec2 RectUtil::WorldCenter(const Transform& t) {
  Rect r = LocalRect(t);
  return LocalToWorld(t).Apply(r.center());
}

bool RectUtil::ScreenPointToLocalPointInRectangle(const Transform& t, Vec2 screen, Vec2& local) {
  Affine m = LocalToWorld(t);
  if (!m.Invertible()) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

bool RectUtil::ScreenPointToWorldPointInRectangle(const Transform& t, Vec2 screen, Vec3& world) {
  world = {screen.x, screen.y, 0};
  return true;
}

bool RectUtil::RectangleContainsScreenPoint(const Transform& t, Vec2 screen) {
  Vec2 local;
  return ScreenPointToLocalPointInRectangle(t, screen, local) && LocalRect(t).Contains(local);
}

void RectUtil::SetSizeWithCurrentAnchors(Transform& t, Axis axis, float size) {
  // With a 400 wide parent and anchors 0 to 1, a size of 300 stores -100; without a parent the
  // size is stored unchanged.
  Vec2 parentSize = t.parent() ? t.parent()->rectSize() : Vec2{};
  if (axis == Axis::Horizontal)
    t.sizeDelta.x = size - parentSize.x * (t.anchorMax.x - t.anchorMin.x);
  else
    t.sizeDelta.y = size - parentSize.y * (t.anchorMax.y - t.anchorMin.y);
}

void RectUtil::Stretch(Transform& t) {
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.sizeDelta = {0, 0};
  t.localPosition.x = t.localPosition.y = 0;
}

}  // namespace plat
