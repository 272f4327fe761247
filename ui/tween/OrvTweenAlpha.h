// Transparency tween: the group alpha of an object and its children (a canvas group).
#pragma once

#include "platform/ui/Canvas.h"
#include "ui/tween/OrvTweenNumber.h"

class OrvTweenAlpha : public OrvTweenNumber {
  PLAT_COMPONENT(OrvTweenAlpha)
 public:
  plat::Ref<plat::CanvasGroup> cc;

  using OrvTweenNumber::To;  // the instance forms
  static OrvTweenAlpha* To(plat::GameObject* caller, float start, float target, float second, EndFn onEnd = nullptr,
                           float delay = 0, SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
  // Starts from curNumber.
  static OrvTweenAlpha* To(plat::GameObject* caller, float target, float second, EndFn onEnd = nullptr, float delay = 0,
                           SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
  // The text forms do not apply to transparency: they log an error and start nothing.
  static OrvTweenAlpha* To(plat::Text* txt, float start, float target, float second, EndFn onEnd = nullptr,
                           float delay = 0, SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
  static OrvTweenAlpha* To(plat::Text* txt, float target, float second, EndFn onEnd = nullptr, float delay = 0,
                           SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
