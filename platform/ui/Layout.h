// Automatic layout: layout properties of nodes (ILayoutElement, LayoutElement), the horizontal, vertical and
// grid layout groups that place their children, ContentSizeFitter, and LayoutRebuilder, which runs them.
// The canvas runs the layout of every tree before raycasting and drawing; game code that needs sizes at once
// calls LayoutRebuilder::ForceRebuildLayoutImmediate.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"
#include "platform/ui/UITypes.h"

namespace plat {

// Layout properties a component offers; a negative value means "no opinion".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// Overrides the layout properties of its node; ignoreLayout takes it out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement {
  PLAT_COMPONENT(LayoutElement)
 public:
  bool ignoreLayout = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int priority = 1;
  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return priority; }
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutUtility {
 public:
  // Highest-priority opinion of the node's enabled layout elements (the largest among equals); 0 for min and
  // preferred, 0 for flexible when nobody has one. Preferred is at least min.
  static float GetMinSize(const GameObject* g, Axis axis);
  static float GetPreferredSize(const GameObject* g, Axis axis);
  static float GetFlexibleSize(const GameObject* g, Axis axis);
};

class LayoutGroup : public Component, public ILayoutElement {
 public:
  const char* TypeName() const override { return "LayoutGroup"; }
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Children that take part: active, not ignoring layout.
  std::vector<GameObject*> rectChildren() const;
  // Computes min/preferred/flexible of the group from its children, then places them.
  virtual void CalculateLayoutInput() = 0;
  virtual void SetLayout() = 0;

  float minWidth() const override;
  float preferredWidth() const override;
  float flexibleWidth() const override;
  float minHeight() const override;
  float preferredHeight() const override;
  float flexibleHeight() const override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;

 protected:
  // Offset from the start edge (left or top) for content of the given size along axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  // Places a child with its anchors at the top-left corner: pos from the start edge, size along axis
  // (size < 0 keeps the child's current size).
  static void SetChildAlongAxis(GameObject* child, int axis, float pos, float size = -1);
  float totalMin_[2] = {0, 0}, totalPref_[2] = {0, 0}, totalFlex_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool childControlWidth = true, childControlHeight = true;
  bool reverseArrangement = false;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);
  void ChildSizes(GameObject* child, int axis, bool control, bool expand, float& mn, float& pref, float& flex) const;
  std::vector<GameObject*> Ordered() const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  PLAT_COMPONENT(HorizontalLayoutGroup)
 public:
  void CalculateLayoutInput() override {
    CalcAlongAxis(0, false);
    CalcAlongAxis(1, false);
  }
  void SetLayout() override {
    SetChildrenAlongAxis(0, false);
    SetChildrenAlongAxis(1, false);
  }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  PLAT_COMPONENT(VerticalLayoutGroup)
 public:
  void CalculateLayoutInput() override {
    CalcAlongAxis(0, true);
    CalcAlongAxis(1, true);
  }
  void SetLayout() override {
    SetChildrenAlongAxis(0, true);
    SetChildrenAlongAxis(1, true);
  }
};

class GridLayoutGroup : public LayoutGroup {
  PLAT_COMPONENT(GridLayoutGroup)
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class StartAxis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  void CalculateLayoutInput() override;
  void SetLayout() override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

// Sizes its own node to its content's minimum or preferred size.
class ContentSizeFitter : public Component {
  PLAT_COMPONENT(ContentSizeFitter)
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Apply();
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

class LayoutRebuilder {
 public:
  // Runs size fitters (children first) and layout groups (parents first) over the subtree.
  static void ForceRebuildLayoutImmediate(GameObject* root);
};

}  // namespace plat
