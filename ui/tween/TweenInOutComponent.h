// Plays a panel's enter and leave animations (two tweens) with an input mask shown while either runs.
#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/tween/OrvTweenBase.h"

class TweenInOutComponent : public plat::Component {
  PLAT_COMPONENT(TweenInOutComponent)
 public:
  plat::Ref<OrvTweenBase> tw_in;
  plat::Ref<OrvTweenBase> tw_out;
  // Blocks input while an animation plays.
  plat::Ref<plat::GameObject> maskGo;
  std::function<void()> OnTweenInEvent;
  std::function<void()> OnTweenOutEvent;

  // Enable the tween, play it from its start and show the mask.
  void PlayTweenIn();
  void PlayTweenOut();
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void Hook();
  void Unhook();
  plat::Ref<OrvTweenBase> hookedIn_, hookedOut_;
  int inToken_ = 0, outToken_ = 0;
};
