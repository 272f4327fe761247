/*
 * Applies the night-mode state to one element, once on waking and then on each broadcast from
 * NightModeMgr. Both routes end in Refresh(bool), which either recolours a graphic or swaps two
 * objects, depending on mode.
 */
#include "framework/settings/NightModeComponent.h"

#include "framework/events/EventBroader.h"
#include "framework/settings/NightModeMgr.h"
#include "platform/ui/Template.h"

PLAT_REGISTER_COMPONENT(NightModeComponent);

void NightModeComponent::Awake() {
  EventBroader::inst().AddEvent(NightModeMgr::OnSwitchEventKey, this, [this](const std::any& param) {
    // The pointer form of any_cast gives null for a payload that is not a bool, instead of
    // throwing; the manager is then asked for the state.
    const bool* isNight = std::any_cast<bool>(&param);
    Refresh(isNight ? *isNight : NightModeMgr::inst().IsOpen());
  });
  Refresh();
}

void NightModeComponent::OnDestroy() { EventBroader::inst().RemoveEvent(NightModeMgr::OnSwitchEventKey, this); }

void NightModeComponent::Refresh() { Refresh(NightModeMgr::inst().IsOpen()); }

void NightModeComponent::Refresh(bool isNight) {
  plat::GameObject* sunGo = sun.get();
  plat::GameObject* nightGo = night.get();
  if (mode == SwitchMode::Color) {
    plat::Graphic* g = colorGraphic.get();
    // The fallback stays in a local variable, so colorGraphic remains unset and the look-up is
    // repeated on each refresh.
    if (!g) g = gameObject()->GetComponent<plat::Graphic>();
    if (sunGo) sunGo->SetActive(false);
    if (nightGo) nightGo->SetActive(false);
    if (!g) return;
    // The component's own object is shown and hidden by its screen; re-showing it here would bring hidden
    // windows back whenever night mode is switched.
    if (g->gameObject() != gameObject()) g->gameObject()->SetActive(true);
    g->color = isNight ? nightC : sunC;
    return;
  }
  // Only an explicitly set graphic is hidden here; there is no fallback to the component's own
  // one.
  if (plat::Graphic* g = colorGraphic.get()) g->gameObject()->SetActive(false);
  if (sunGo) sunGo->SetActive(false);
  if (nightGo) nightGo->SetActive(false);
  // Both objects are hidden by now, so a missing object for the current state leaves neither
  // showing.
  if (plat::GameObject* shown = isNight ? nightGo : sunGo) shown->SetActive(true);
}

void NightModeComponent::ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.ReadEnum(props, "mode", mode, {"Color", "SceneObject"});
  ctx.Read(props, "sunC", sunC);
  ctx.Read(props, "nightC", nightC);
  ctx.ReadRef(props, "colorGraphic", colorGraphic);
  ctx.ReadRef(props, "sun", sun);
  ctx.ReadRef(props, "night", night);
}

void NightModeComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  plat::RemapRef(colorGraphic, mapObject);
  plat::RemapRef(sun, mapObject);
  plat::RemapRef(night, mapObject);
}

PLAT_REGISTER_COMPONENT(NightModeComponent);
