// Replays a UI tween now and then: every tweenCd seconds of fixed steps, with a chance of tweenPercent in 100.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/tween/OrvTweenBase.h"

class CgRandomTween : public plat::Component {
  PLAT_COMPONENT(CgRandomTween)
 public:
  plat::Ref<OrvTweenBase> tweener;
  float tweenCd = 1;
  int tweenPercent = 50;
  bool isBegineTween = false;
  float curTime = 0;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
