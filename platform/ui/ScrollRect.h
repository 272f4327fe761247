// Scroll view: drags its content inside a viewport (the own rectangle when none is set), with clamped,
// elastic or unrestricted movement and optional inertia. Clipping comes from a Mask or RectMask2D on the
// viewport.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Template.h"
#include "platform/ui/UITypes.h"

namespace plat {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  PLAT_COMPONENT(ScrollRect)
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  Ref<GameObject> content;
  Ref<GameObject> viewport;
  bool horizontal = true, vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 1;
  Vec2 velocity{};
  UIEvent<Vec2> onValueChanged;  // normalized position

  // 0..1 per axis: 0 = left / bottom edge of the content shown, 1 = right / top.
  Vec2 normalizedPosition();
  void normalizedPosition(Vec2 v);
  float horizontalNormalizedPosition();
  void horizontalNormalizedPosition(float v);
  float verticalNormalizedPosition();
  void verticalNormalizedPosition(float v);
  void StopMovement() { velocity = {}; }
  bool isDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
  void OnCloned(const std::function<GameObject*(GameObject*)>& map) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  GameObject* View() const;
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 p);
  void SetNormalized(float v, int axis);
  Rect viewBounds_, contentBounds_;
  Vec2 pointerStart_{}, contentStart_{}, prevPosition_{};
  bool dragging_ = false;
  bool scrolling_ = false;
  bool havePrev_ = false;
};

}  // namespace plat
