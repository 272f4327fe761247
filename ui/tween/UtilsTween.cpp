/*
 * Stateless helpers that set or chain a tween's end callback and start or stop it.
 */
#include "ui/tween/UtilsTween.h"

void UtilsTween::SetTweenFinishEvent(OrvTweenBase* tween, EndFn onFinish) {
  if (tween) tween->OnEnd = std::move(onFinish);
}

void UtilsTween::AddTweenFinishEvent(OrvTweenBase* tween, EndFn onFinish) {
  // An empty onFinish is dropped, as calling an empty std::function throws.
  if (!tween || !onFinish) return;
  EndFn before = tween->OnEnd;
  if (!before) {
    tween->OnEnd = std::move(onFinish);
    return;
  }
  // Each wrapper holds the one before, so adding A, B and C runs them in that order.
  tween->OnEnd = [before = std::move(before), onFinish = std::move(onFinish)](OrvTweenBase* t) {
    before(t);
    onFinish(t);
  };
}

void UtilsTween::PlayTween(OrvTweenBase* tween) {
  if (tween) tween->Play(tween->duration, tween->OnEnd, tween->delay);
}

void UtilsTween::DisabledTween(OrvTweenBase* tween) {
  if (tween) tween->Stop();
}

void UtilsTween::DisabledTweens(plat::GameObject* go) {
  if (!go) return;
  for (auto* t : go->GetComponents<OrvTweenBase>()) t->Stop();
}
