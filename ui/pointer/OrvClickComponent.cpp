/*
 * Turns pointer events into press, release and tap callbacks. A press shrinks the object and sets
 * pressed_; up or exit ends it through Release, which reports once per press. A click is separate:
 * it has to pass the cool-down before the sound and OnClick.
 */
#include "ui/pointer/OrvClickComponent.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"
#include "ui/pointer/ClickSound.h"
#include "ui/tween/OrvTweenScale.h"
#include "utils/UtilsEvent.h"
#include "utils/UtilsTime.h"

PLAT_REGISTER_COMPONENT(OrvClickComponent);

using namespace plat;

std::function<int64_t()>& OrvClickComponent::Clock() {
  static std::function<int64_t()> clock = [] { return UtilsTime::GetNowMilSecond(); };
  return clock;
}

void OrvClickComponent::OnPointerClick(PointerEventData& e) {
  if (cd > 0) {
    int64_t now = Clock() ? Clock()() : UtilsTime::GetNowMilSecond();
    // With cd 200 and a tap accepted at 1000, a tap at 1199 is ignored and one at 1200 passes.
    // Ignored taps don't move pct, so steady tapping can't extend the wait.
    if (now < pct + cd) return;
    pct = now;
  }
  if (hasClickSe) ClickSound::Play(ac, seType);
  UtilsEvent::Excute(OnClick, gameObject());
}

void OrvClickComponent::OnPointerDown(PointerEventData& e) {
  pressed_ = true;
  if (hasDownScale)
    OrvTweenScale::To(gameObject(), {downScale, downScale, downScale}, 0.12f, nullptr, 0, EaseType::Line);
  UtilsEvent::Excute(OnDown, gameObject());
}

void OrvClickComponent::Release() {
  // Leaving counts only while pressed: a mouse passing over must not reset the scale or report a release.
  if (!pressed_) return;
  // Cleared before OnUp runs, so an exit after the up event finds no press to report.
  pressed_ = false;
  // Returns to scale 1, not to the scale before the press, so the object is expected to rest at 1.
  if (hasDownScale) OrvTweenScale::To(gameObject(), {1, 1, 1}, 0.12f, nullptr, 0, EaseType::Line);
  UtilsEvent::Excute(OnUp, gameObject());
}

void OrvClickComponent::OnPointerUp(PointerEventData& e) { Release(); }
void OrvClickComponent::OnPointerExit(PointerEventData& e) { Release(); }

void OrvClickComponent::AddText_Editor() {
  if (gameObject()->GetComponentInChildren<Text>(true)) return;
  GameObject* t = GameObject::Create("Text", gameObject());
  RectUtil::Stretch(t->transform());
  auto* txt = t->AddComponent<Text>();
  txt->fontSize = 32;
  txt->alignment = TextAnchor::MiddleCenter;
  txt->text("Button");
  txt->color = Color::Black();
}

void OrvClickComponent::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  OnClick = OnDown = OnUp = nullptr;
  // A copy made during a press has had no press of its own and must not report a release.
  pressed_ = false;
}

void OrvClickComponent::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "hasClickSe", hasClickSe);
  ctx.ReadEnum(props, "seType", seType, {"Click1", "Click2", "Win"});
  ctx.Read(props, "cd", cd);
  ctx.Read(props, "hasDownScale", hasDownScale);
  ctx.Read(props, "downScale", downScale);
}
