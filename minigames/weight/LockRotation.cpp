/*
 * Sets a local z that cancels the parent's turn.
 */
#include "minigames/weight/LockRotation.h"

PLAT_REGISTER_COMPONENT(LockRotation);

void LockRotation::Apply() {
  plat::Transform& t = transform();
  const float parentZ = t.parent() ? t.parent()->worldRotationZ() : 0.0f;
  // Parent at 12, rotation.z 0: local z becomes -12.
  t.localEulerAngles = {rotation.x, rotation.y, rotation.z - parentZ};
}

void LockRotation::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "rotation", rotation);
}
