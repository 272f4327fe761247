// Rectangle math of UI nodes: local rectangles from anchors, pivot and size, local-to-world maps, and pointer
// conversions. World space is canvas units, y up (see UITypes.h).
#pragma once

#include "platform/Scene.h"
#include "platform/ui/UITypes.h"

namespace plat {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectUtil {
 public:
  // The node's rectangle in its own space (origin at its pivot).
  static Rect LocalRect(const Transform& t);
  // Maps the node's own space to its parent's space (origin at the parent's pivot).
  static Affine LocalToParent(const Transform& t);
  static Affine LocalToWorld(const Transform& t);
  // World corners: bottom-left, top-left, top-right, bottom-right.
  static void GetWorldCorners(const Transform& t, Vec2 out[4]);
  // Axis-aligned world bounds of the rectangle.
  static Rect WorldBounds(const Transform& t);
  static Vec2 WorldCenter(const Transform& t);
  // Pointer position (canvas units) to the node's own space; false when the node's map cannot be inverted.
  static bool ScreenPointToLocalPointInRectangle(const Transform& t, Vec2 screen, Vec2& local);
  static bool ScreenPointToWorldPointInRectangle(const Transform& t, Vec2 screen, Vec3& world);
  static bool RectangleContainsScreenPoint(const Transform& t, Vec2 screen);
  // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
  static void SetSizeWithCurrentAnchors(Transform& t, Axis axis, float size);
  // Stretch the node over its parent (anchors 0..1, zero size delta and position).
  static void Stretch(Transform& t);
};

}  // namespace plat
