/*
 * Scales an object by writing an interpolated localScale on each DoUpdate. The static starters
 * work on the object's own tween and the instance ones on this tween, and both end in Setup. A
 * starter without a start uses the present local scale, so the motion carries on from what is on
 * screen.
 */
#include "ui/tween/OrvTweenScale.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/tween/TweenMath.h"

PLAT_REGISTER_COMPONENT(OrvTweenScale);

void OrvTweenScale::DoUpdate(float progress, float value) {
  OrvTweenBase::DoUpdate(progress, value);
  if (gameObject()) transform().localScale = tween_math::Lerp(from, to, value);
}

OrvTweenScale* OrvTweenScale::To(plat::GameObject* go, plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd,
                                 float delay, EaseType easeType) {
  return Setup(GetOrAddExactComponent<OrvTweenScale>(go), start, target, second, std::move(onEnd), delay, easeType);
}

OrvTweenScale* OrvTweenScale::To(plat::GameObject* go, plat::Vec3 target, float second, EndFn onEnd, float delay,
                                 EaseType easeType) {
  // Checked here because the scale is read from go before the longer form is called.
  if (!go) return nullptr;
  return To(go, go->transform().localScale, target, second, std::move(onEnd), delay, easeType);
}

void OrvTweenScale::To(plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd, float delay) {
  // The tween's own easeType is passed back in, so a restart keeps its easing.
  Setup(this, start, target, second, std::move(onEnd), delay, easeType);
}

void OrvTweenScale::To(plat::Vec3 target, float second, EndFn onEnd, float delay) {
  To(transform().localScale, target, second, std::move(onEnd), delay);
}

void OrvTweenScale::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}
