/*
 * Implements the colour and alpha tweeners on top of KitTweener, which calls OnSample with the
 * eased value. Begin fetches the object's tweener, takes the present colour or alpha as from, and
 * plays forward. These fields must be set before PlayFromBeginning, because it applies from at
 * once.
 */
#include "ui/tween/kit/KitTweenColor.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/tween/TweenMath.h"

PLAT_REGISTER_COMPONENT(KitTweenColor);
PLAT_REGISTER_COMPONENT(KitTweenAlpha);

void KitTweenColor::Awake() {
  // A target set by the template is kept; the object's own graphic is only the fallback.
  if (!target) target = gameObject()->GetComponent<plat::Graphic>();
}

void KitTweenColor::OnSample(float value) {
  if (auto* g = target.get()) g->color = tween_math::Lerp(from, to, value);
}

void KitTweenColor::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  KitTweener::OnCloned(mapObject);
  clone_refs::Remap(target, mapObject);
}

KitTweenColor* KitTweenColor::Begin(plat::GameObject* go, float duration, plat::Color c) {
  auto* tw = GetOrAddExactComponent<KitTweenColor>(go);
  if (!tw) return nullptr;
  // Looked up again because a reused tweener may have found no graphic when it woke.
  if (!tw->target) tw->target = go->GetComponent<plat::Graphic>();
  // With no graphic, from equals to and the run only passes time until its finished callbacks.
  tw->from = tw->target ? tw->target->color : c;
  tw->to = c;
  tw->duration = duration;
  tw->PlayFromBeginning(true);
  return tw;
}

float KitTweenAlpha::CurrentAlpha() const {
  // The order here must match OnSample, group before graphic, so that from is read from the same
  // place the fade writes. With neither present the alpha counts as 1.
  if (auto* cg = gameObject()->GetComponent<plat::CanvasGroup>()) return cg->alpha;
  if (auto* g = gameObject()->GetComponent<plat::Graphic>()) return g->color.a;
  return 1;
}

void KitTweenAlpha::OnSample(float value) {
  float a = tween_math::Lerp(from, to, value);
  // Looked up on each sample, so a canvas group added during a fade takes over from the graphic.
  if (auto* cg = gameObject()->GetComponent<plat::CanvasGroup>())
    cg->alpha = a;
  else if (auto* g = gameObject()->GetComponent<plat::Graphic>())
    g->color.a = a;
}

KitTweenAlpha* KitTweenAlpha::Begin(plat::GameObject* go, float duration, float alpha) {
  auto* tw = GetOrAddExactComponent<KitTweenAlpha>(go);
  if (!tw) return nullptr;
  tw->from = tw->CurrentAlpha();
  tw->to = alpha;
  tw->duration = duration;
  tw->PlayFromBeginning(true);
  return tw;
}

void KitTweenColor::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
  ctx.ReadRef(props, "target", target);
}

void KitTweenAlpha::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}
