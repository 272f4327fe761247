/*
 * Holds the state and look of the screen's special places. An operator place stores the operator
 * given to SetData and uses CanFill, inherited from its drop base, to turn further tiles away
 * until ResetStatus opens it again. The final slot's places are driven by SetEnable, which passes
 * one flag on to the referenced drop and then recolours the images. Tint also runs on the night
 * switch event, so it reads both the flag and the night mode afresh on each call.
 */
#include "twentyfour/play/TFDropComponents.h"

#include "framework/events/EventBroader.h"
#include "twentyfour/TwentyFourMgr.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"

// ---- TFOpDrogComponent ----

void TFOpDrogComponent::SetData(TFOpType op) {
  CanFill = false;
  Window::SetActive(draggerGo.get(), true);
  operation = op;
  Window::SetText(txt.get(), TwentyFourMgr::inst().GetOpText(static_cast<int>(op)));
}

// operation keeps its last value, so CanFill, not operation, tells whether the place is empty.
void TFOpDrogComponent::ResetStatus() {
  Window::SetActive(draggerGo.get(), false);
  CanFill = true;
}

void TFOpDrogComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvDropComponent::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "txt", txt);
  ctx.ReadRef(props, "draggerGo", draggerGo);
}

void TFOpDrogComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  OrvDropComponent::OnCloned(mapObject);
  clone_refs::Remap(txt, mapObject);
  clone_refs::Remap(draggerGo, mapObject);
}

PLAT_REGISTER_COMPONENT(TFOpDrogComponent);

// ---- TFEndDropComponent ----

void TFEndDropComponent::Awake() {
  // Registered under this, the same key OnDestroy uses to remove it; the lambda captures this and
  // must not outlive the component.
  EventBroader::inst().AddEvent(NightModeMgr::OnSwitchEventKey, this, [this](const std::any&) { Tint(); });
  Tint();
}

void TFEndDropComponent::OnDestroy() { EventBroader::inst().RemoveEvent(NightModeMgr::OnSwitchEventKey, this); }

void TFEndDropComponent::SetEnable(bool flag) {
  enabled_ = flag;
  // Whatever CanFill held is overwritten, so a step that makes all places accept has to run before
  // SetEnable(false).
  if (OrvDropComponent* d = drop.get()) d->CanFill = flag;
  Tint();
}

void TFEndDropComponent::Tint() {
  const bool night = NightModeMgr::inst().IsOpen();
  if (plat::Image* i = img.get())
    i->color = enabled_ ? (night ? enableColorNight : enableColor) : (night ? unEnableColorNight : unEnableColor);
  if (plat::Image* o = outline.get())
    o->color = enabled_ ? (night ? outlineEnableColorNight : outlineEnableColor)
                        : (night ? outlineUnEnableColorNight : outlineUnEnableColor);
}

void TFEndDropComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "enableColor", enableColor);
  ctx.Read(props, "unEnableColor", unEnableColor);
  ctx.Read(props, "enableColorNight", enableColorNight);
  ctx.Read(props, "unEnableColorNight", unEnableColorNight);
  ctx.Read(props, "outlineEnableColor", outlineEnableColor);
  ctx.Read(props, "outlineUnEnableColor", outlineUnEnableColor);
  ctx.Read(props, "outlineEnableColorNight", outlineEnableColorNight);
  ctx.Read(props, "outlineUnEnableColorNight", outlineUnEnableColorNight);
  ctx.ReadRef(props, "img", img);
  ctx.ReadRef(props, "drop", drop);
  ctx.ReadRef(props, "outline", outline);
}

void TFEndDropComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  clone_refs::Remap(img, mapObject);
  clone_refs::Remap(drop, mapObject);
  clone_refs::Remap(outline, mapObject);
}

PLAT_REGISTER_COMPONENT(TFEndDropComponent);
