// Small operations on tweens; every one ignores an absent tween.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "ui/tween/OrvTweenBase.h"

class UtilsTween {
 public:
  using EndFn = OrvTweenBase::EndFn;

  // Replaces OnEnd.
  static void SetTweenFinishEvent(OrvTweenBase* tween, EndFn onFinish);
  // Adds onFinish after the callbacks OnEnd already runs.
  static void AddTweenFinishEvent(OrvTweenBase* tween, EndFn onFinish);
  // Play(duration, OnEnd, delay) with the tween's own settings.
  static void PlayTween(OrvTweenBase* tween);
  // Stop().
  static void DisabledTween(OrvTweenBase* tween);
  template <typename T>
  static void DisabledTween(const plat::Ref<T>& tween) {
    DisabledTween(static_cast<OrvTweenBase*>(tween.get()));
  }
  // A list or array of tweens (raw pointers or Refs).
  template <typename List>
  static void DisabledTweens(const List& tweens) {
    for (const auto& t : tweens) DisabledTween(t);
  }
  // Every tween component on the object.
  static void DisabledTweens(plat::GameObject* go);
};
