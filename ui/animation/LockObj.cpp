/*
 * Recomputes the object's place from the target on each Update, so a move made by other code lasts
 * until the next one; with no target the object stays where it is.
 */
#include "ui/animation/LockObj.h"

#include "platform/ui/Template.h"
#include "ui/animation/VecMath.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/tween/TweenMath.h"

PLAT_REGISTER_COMPONENT(LockObj);

using namespace vec_math;

void LockObj::Update() {
  plat::GameObject* t = target.get();
  if (!t) return;
  plat::Transform& me = transform();
  if (isLocalPosition)
    me.localPosition = Add(t->transform().localPosition, distance);
  else
    me.position(Add(t->transform().position(), distance));
  if (isLookAt) {
    // The position is set first because the angle is worked out from it. The world x and y angles
    // are kept and z alone is replaced.
    plat::Vec3 e = tween_math::WorldEuler(me);
    e.z = LookAtZ(me.position(), t->transform().position());
    tween_math::SetWorldEuler(me, e);
  }
}

void LockObj::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(target, map);
}

void LockObj::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "target", target);
  ctx.Read(props, "distance", distance);
  ctx.Read(props, "isLocalPosition", isLocalPosition);
  ctx.Read(props, "isLookAt", isLookAt);
}
