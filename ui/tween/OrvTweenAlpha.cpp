/*
 * Fades a canvas group by reusing the number tween: the number counted is the alpha, and
 * DisplayLogic writes it to the group instead of a text. Awake prepares the group and that
 * callback, and the static starters then run the inherited playback.
 */
#include "ui/tween/OrvTweenAlpha.h"

#include "platform/Log.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(OrvTweenAlpha);

void OrvTweenAlpha::Awake() {
  if (!cc) cc = gameObject()->GetComponent<plat::CanvasGroup>();
  // A DisplayLogic set beforehand is kept, and then no group is added.
  if (!DisplayLogic) {
    // The group added here is the one the tween drives.
    if (!cc) cc = gameObject()->AddComponent<plat::CanvasGroup>();
    // The group is looked up through tw on each call, so a later change of cc takes effect.
    DisplayLogic = [](OrvTweenNumber* tw, float n) {
      if (auto* g = static_cast<OrvTweenAlpha*>(tw)->cc.get()) g->alpha = n;
    };
  }
}

OrvTweenAlpha* OrvTweenAlpha::To(plat::GameObject* caller, float start, float target, float second, EndFn onEnd,
                                 float delay, SpaceType spaceType, EaseType easeType) {
  return Setup(GetOrAddExactComponent<OrvTweenAlpha>(caller), start, target, second, std::move(onEnd), delay, spaceType,
               easeType);
}

OrvTweenAlpha* OrvTweenAlpha::To(plat::GameObject* caller, float target, float second, EndFn onEnd, float delay,
                                 SpaceType spaceType, EaseType easeType) {
  auto* tw = GetOrAddExactComponent<OrvTweenAlpha>(caller);
  if (!tw) return nullptr;
  // A newly added tween has curNumber 0, so its fade starts at 0 whatever alpha the group has.
  return Setup(tw, tw->curNumber, target, second, std::move(onEnd), delay, spaceType, easeType);
}

OrvTweenAlpha* OrvTweenAlpha::To(plat::Text*, float, float, float, EndFn, float, SpaceType, EaseType) {
  plat::Debug::LogError("TweenAlpha不适用该方法");
  return nullptr;
}

OrvTweenAlpha* OrvTweenAlpha::To(plat::Text*, float, float, EndFn, float, SpaceType, EaseType) {
  plat::Debug::LogError("TweenAlpha不适用该方法");
  return nullptr;
}

void OrvTweenAlpha::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  OrvTweenNumber::OnCloned(mapObject);
  clone_refs::Remap(cc, mapObject);
}
