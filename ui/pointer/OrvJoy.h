// Virtual joystick: a scroll view whose content is the knob, kept within a circle, reporting a unit direction.
#pragma once

#include <functional>

#include "platform/ui/ScrollRect.h"

class OrvJoy : public plat::ScrollRect {
  PLAT_COMPONENT(OrvJoy)
 public:
  std::function<void(plat::Vec2)> onDrag;
  // The knob's travel radius, set at the start notification.
  float _mRadius = 0;
  static constexpr float Dis = 0.5f;
  int overSize = 20;

  void OnDrag(plat::PointerEventData& e) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Start() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
