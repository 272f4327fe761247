/*
 * Keeps the knob within a circle and reports where it points: the base class moves it, then the
 * drag handler limits it and calls onDrag.
 */
#include "ui/pointer/OrvJoy.h"

#include <cmath>

#include "platform/ui/Template.h"
#include "utils/UtilsEvent.h"

PLAT_REGISTER_COMPONENT(OrvJoy);

using namespace plat;

void OrvJoy::Start() {
  // A knob 80 wide with overSize 20 gets a radius of 60.
  if (GameObject* knob = content.get()) _mRadius = knob->transform().rectSize().x / 2 + overSize;
}

void OrvJoy::OnDrag(PointerEventData& e) {
  ScrollRect::OnDrag(e);
  GameObject* knob = content.get();
  if (!knob) return;
  Vec2 p = knob->transform().anchoredPosition();
  float len = std::sqrt(p.x * p.x + p.y * p.y);
  if (len > _mRadius && len > 0) {
    p = p * (_mRadius / len);
    knob->transform().anchoredPosition(p);
  }
  // With radius 60, a knob at (90, 120) is pulled back to (36, 48) and reports (0.6, 0.8). At the
  // centre the direction is zero, which avoids a division by zero.
  Vec2 dir = len > 0 ? p * (1 / std::sqrt(p.x * p.x + p.y * p.y)) : Vec2{};
  UtilsEvent::Excute(onDrag, dir);
}

void OrvJoy::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  ScrollRect::OnCloned(mapObject);
  onDrag = nullptr;
}

void OrvJoy::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ScrollRect::ReadTemplate(props, ctx);
  ctx.Read(props, "overSize", overSize);
}
