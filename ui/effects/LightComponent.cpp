/*
 * Moves a graphic between a closed and an open colour and reports when the change is done. Open
 * and Close record the new state and hand the colour to SwitchTo, which sets it at once or plays a
 * tween. Without a graphic they leave isOpen alone and raise no callback.
 */
#include "ui/effects/LightComponent.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(LightComponent);

void LightComponent::Awake() {
  if (graphic) return;
  plat::Graphic* g = gameObject()->GetComponent<plat::Graphic>();
  if (!g) g = gameObject()->GetComponentInChildren<plat::Graphic>(true);
  graphic.Reset(g);
}

void LightComponent::SwitchTo(const plat::Color& c, std::function<void()> LightComponent::*callback) {
  plat::Graphic* g = graphic.get();
  if (!g) return;
  plat::Ref<LightComponent> self(this);
  auto raise = [self, callback] {
    if (!self) return;
    // Read when the switch ends, so the handler set by then runs; the copy stays intact if that
    // handler replaces the member.
    auto cb = (*self).*callback;
    if (cb) cb();
  };
  if (!isTween) {
    g->color = c;
    raise();
    return;
  }
  if (!tc) {
    tc.Reset(GetOrAddExactComponent<OrvTweenColor>(g->gameObject()));
    tc->g.Reset(g);
    tc->ignoreTimeScale = true;
  }
  // Starting from the colour on show avoids a jump when reversed midway: a grey at 0.8 heads for
  // 0.5 from 0.8, not from 1.
  tc->from = g->color;
  tc->to = c;
  // Only the latest switch reports its end: playing replaces the end callback.
  tc->Play(
      tweenDuration, [raise](OrvTweenBase*) { raise(); }, 0);
}

void LightComponent::Open() {
  if (!graphic) return;
  isOpen = true;
  SwitchTo(open, &LightComponent::OnOpen);
}

void LightComponent::Open(const plat::Color& openColor) {
  open = openColor;
  Open();
}

void LightComponent::Open(const plat::Color& closeColor, const plat::Color& openColor) {
  close = closeColor;
  // A tween starts from g->color, so close must be on the graphic before Open runs.
  if (plat::Graphic* g = graphic.get()) g->color = close;
  Open(openColor);
}

void LightComponent::Close() {
  if (!graphic) return;
  isOpen = false;
  SwitchTo(close, &LightComponent::OnClose);
}

void LightComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  OnOpen = OnClose = nullptr;
  clone_refs::Remap(graphic, map);
  clone_refs::Remap(tc, map);
}

void LightComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "close", close);
  ctx.Read(props, "open", open);
  ctx.ReadRef(props, "graphic", graphic);
  ctx.Read(props, "isTween", isTween);
  ctx.Read(props, "tweenDuration", tweenDuration);
}
