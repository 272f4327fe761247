// A balloon's burst: a ring of shards in the balloon's colour that grows and fades, then reports its end.
#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "platform/ui/UITypes.h"
#include "ui/tween/OrvTweenAlpha.h"
#include "ui/tween/OrvTweenScale.h"

class BalloonBomb : public plat::Component {
  PLAT_COMPONENT(BalloonBomb)
 public:
  std::function<void()> OnBombEnd;
  plat::Ref<OrvTweenAlpha> tc;
  plat::Ref<OrvTweenScale> ts;
  plat::Ref<plat::Image> img;

  // Tints the burst, shows it and plays both tweens; the end of the fade raises OnBombEnd.
  void Play(const plat::Color& c);
  // Hides the burst and stops both tweens.
  void Hide();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void WireEnd();
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
