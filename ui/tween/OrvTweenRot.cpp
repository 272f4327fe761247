/*
 * Turns an object by interpolating Euler angles and writing them to its transform on each
 * DoUpdate. As with the starters that take no start, the current angles are read first, in the
 * same space that will be written. World space goes through the tween_math helpers, which treat
 * only z as a world angle.
 */
#include "ui/tween/OrvTweenRot.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/tween/TweenMath.h"

PLAT_REGISTER_COMPONENT(OrvTweenRot);

void OrvTweenRot::DoUpdate(float progress, float value) {
  OrvTweenBase::DoUpdate(progress, value);
  if (!gameObject()) return;
  // Each angle is interpolated as a plain number, with no shortest way round: from z 350 to z 10,
  // a value of 0.5 gives 180. Pass 370 as the target to turn 20 degrees forward.
  plat::Vec3 v = tween_math::Lerp(from, to, value);
  // The world form subtracts the parent's z: 90 under a parent at 30 is stored as local 60.
  if (spaceType == SpaceType::World)
    tween_math::SetWorldEuler(transform(), v);
  else
    transform().localEulerAngles = v;
}

plat::Vec3 OrvTweenRot::CurrentAngles() const {
  return spaceType == SpaceType::World ? tween_math::WorldEuler(transform()) : transform().localEulerAngles;
}

OrvTweenRot* OrvTweenRot::To(plat::GameObject* go, plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd,
                             float delay, SpaceType spaceType, EaseType easeType) {
  return Setup(GetOrAddExactComponent<OrvTweenRot>(go), start, target, second, std::move(onEnd), delay, spaceType,
               easeType);
}

OrvTweenRot* OrvTweenRot::To(plat::GameObject* go, plat::Vec3 target, float second, EndFn onEnd, float delay,
                             SpaceType spaceType, EaseType easeType) {
  if (!go) return nullptr;
  plat::Vec3 start =
      spaceType == SpaceType::World ? tween_math::WorldEuler(go->transform()) : go->transform().localEulerAngles;
  return To(go, start, target, second, std::move(onEnd), delay, spaceType, easeType);
}

void OrvTweenRot::To(plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd, float delay) {
  Setup(this, start, target, second, std::move(onEnd), delay, easeType);
}

void OrvTweenRot::To(plat::Vec3 target, float second, EndFn onEnd, float delay) {
  To(CurrentAngles(), target, second, std::move(onEnd), delay);
}

void OrvTweenRot::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}
