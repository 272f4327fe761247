// The in-house interstitial panel inside the mini-game game-over panel: one promoted app with its large
// picture; the panel calls Show each time it is shown.
#pragma once

#include "ads/InterpolateNewView.h"
#include "platform/Scene.h"

class InterpolateNewInterAd : public plat::Component, public InterpolateNewView {
  PLAT_COMPONENT(InterpolateNewInterAd)
 public:
  plat::Ref<plat::Graphic> banner;  // the large picture

  InterpolateNewInterAd() { pos = 9; }
  void Show();
  void Hide();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 protected:
  void Awake() override { HookView(this); }
  void OnDestroy() override { UnhookView(this); }
};
