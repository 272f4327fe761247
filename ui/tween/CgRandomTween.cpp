#include "ui/tween/CgRandomTween.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(CgRandomTween);

void CgRandomTween::Awake() {
  if (isBegineTween && tweener) tweener->Play();
}

void CgRandomTween::FixedUpdate() {
  curTime += plat::Time::fixedDeltaTime();
  if (curTime < tweenCd) return;
  curTime = 0;
  // The draw is made on every period, tweener or not, so the shared random sequence does not depend on it.
  if (plat::Random::Range(0, 100) <= tweenPercent && tweener) tweener->PlayToward(true);
}

void CgRandomTween::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(tweener, map);
}

void CgRandomTween::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "tweener", tweener);
  ctx.Read(props, "tweenCd", tweenCd);
  ctx.Read(props, "tweenPercent", tweenPercent);
  ctx.Read(props, "isBegineTween", isBegineTween);
}
