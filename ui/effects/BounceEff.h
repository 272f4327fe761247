// A scale bounce: down to min, up to max, back to origin, repeated `times` times.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/tween/OrvTweenScale.h"

class BounceEff : public plat::Component {
  PLAT_COMPONENT(BounceEff)
 public:
  float delay = 0;
  plat::Ref<OrvTweenScale> scaler;  // found or added on this object
  plat::Vec3 max{1.1f, 1.1f, 1.1f};
  plat::Vec3 origin{1, 1, 1};
  plat::Vec3 min{0.8f, 0.8f, 0.8f};
  float toMinSec = 0.1f;
  float toMaxSec = 0.2f;
  float toOriginSec = 0.2f;
  int times = 1;
  int curTimes = 0;

  // Starts a new bounce sequence.
  void Play();
  // Stops the tween and puts the scale back at origin.
  void Stop();
  bool isPlaying() const { return scaler && scaler->isPlaying; }

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  OrvTweenScale* Scaler();
  void Bounce();
};
