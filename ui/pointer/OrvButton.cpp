/*
 * Adds a press animation and a click sound to the platform button. Pointer events go to the base
 * class first and then set a new scale through one tween, while a click reaches OnClick through
 * the listener added in Awake, after the sound.
 */
#include "ui/pointer/OrvButton.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/pointer/ClickSound.h"
#include "utils/UtilsEvent.h"

PLAT_REGISTER_COMPONENT(OrvButton);

using namespace plat;

void OrvButton::Awake() {
  Button::Awake();
  // The press-in animation replaces the colour feedback.
  if (hasDownScale) transition = Transition::None;
  onClick.AddListener([this] {
    if (hasClickSe) ClickSound::Play(ac, seType);
    UtilsEvent::Excute(OnClick, gameObject());
  });
}

void OrvButton::ScaleTo(float s) {
  if (!hasDownScale) return;
  // Made at the first pointer event that scales, which may be a mere exit, and then used for both
  // directions.
  if (!press_) {
    press_ = gameObject()->AddComponent<OrvTweenScale>();
    press_->ignoreTimeScale = true;  // buttons answer while the game is paused
  }
  press_->To({s, s, s}, kPressSeconds);
}

void OrvButton::OnPointerDown(PointerEventData& e) {
  Button::OnPointerDown(e);
  ScaleTo(downScale);
}

void OrvButton::OnPointerUp(PointerEventData& e) {
  Button::OnPointerUp(e);
  ScaleTo(originScale);
}

void OrvButton::OnPointerExit(PointerEventData& e) {
  Button::OnPointerExit(e);
  ScaleTo(originScale);
}

void OrvButton::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  Button::OnCloned(mapObject);
  OnClick = nullptr;
  // The copy has to drive its own tween, or pressing it would scale the source button.
  clone_refs::Remap(press_, mapObject);
}

void OrvButton::ReadTemplate(const Json& props, TemplateContext& ctx) {
  Button::ReadTemplate(props, ctx);
  ctx.Read(props, "hasClickSe", hasClickSe);
  ctx.ReadEnum(props, "seType", seType, {"Click1", "Click2", "Win"});
  ctx.Read(props, "hasDownScale", hasDownScale);
  ctx.Read(props, "downScale", downScale);
  ctx.Read(props, "originScale", originScale);
}
