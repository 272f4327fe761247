/*
 * Moves an object between two points by writing an interpolated position on each DoUpdate. The
 * starters all end in Setup, on the object's own tween or on this one, and those without a start
 * first read the current position and pass it on as the start. One spaceType governs both reading
 * and writing, so start and target must be given in that space.
 */
#include "ui/tween/OrvTweenPos.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/tween/TweenMath.h"

PLAT_REGISTER_COMPONENT(OrvTweenPos);

void OrvTweenPos::DoUpdate(float progress, float value) {
  OrvTweenBase::DoUpdate(progress, value);
  if (!gameObject()) return;
  // Lerp does not clamp: from x 0 to x 100, an eased value of 1.1 gives 110.
  plat::Vec3 v = tween_math::Lerp(from, to, value);
  if (spaceType == SpaceType::World)
    transform().position(v);
  else
    transform().localPosition = v;
}

plat::Vec3 OrvTweenPos::CurrentPosition() const {
  return spaceType == SpaceType::World ? transform().position() : transform().localPosition;
}

OrvTweenPos* OrvTweenPos::To(plat::GameObject* go, plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd,
                             float delay, SpaceType spaceType, EaseType easeType) {
  return Setup(GetOrAddExactComponent<OrvTweenPos>(go), start, target, second, std::move(onEnd), delay, spaceType,
               easeType);
}

OrvTweenPos* OrvTweenPos::To(plat::GameObject* go, plat::Vec3 target, float second, EndFn onEnd, float delay,
                             SpaceType spaceType, EaseType easeType) {
  if (!go) return nullptr;
  // Read from the object and not through CurrentPosition, since the tween may not exist yet or may
  // still hold another space.
  plat::Vec3 start = spaceType == SpaceType::World ? go->transform().position() : go->transform().localPosition;
  return To(go, start, target, second, std::move(onEnd), delay, spaceType, easeType);
}

void OrvTweenPos::To(plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd, float delay) {
  Setup(this, start, target, second, std::move(onEnd), delay, easeType);
}

void OrvTweenPos::To(plat::Vec3 target, float second, EndFn onEnd, float delay) {
  To(CurrentPosition(), target, second, std::move(onEnd), delay);
}

void OrvTweenPos::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}
