// The in-house interstitial window: opened on the screen stack when the policy allowed an interstitial
// that the network had not loaded. Shows one promoted app with its large picture; only its close button
// closes it (the back key does nothing).
#pragma once

#include "ads/InterpolateNewView.h"
#include "ui/windows/Window.h"

class InterNewInterAdWindow : public Window, public InterpolateNewView {
  PLAT_COMPONENT(InterNewInterAdWindow)
 public:
  static constexpr const char* UIPath = "interAdWindow";
  static InterNewInterAdWindow* inst() { return WindowInst<InterNewInterAdWindow>::inst(); }

  plat::Ref<plat::Graphic> bigPic;
  plat::Ref<plat::GameObject> btnClose;

  InterNewInterAdWindow() { pos = 0; }

  // Opens the window when the placement has a row to show; nothing happens otherwise.
  static void ShowAd();

  void DoInit() override;
  void DoShow() override;
  void DoPauseKey() override {}

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 protected:
  void OnDestroy() override { UnhookView(this); }

 private:
  void Present();
  bool chosen_ = false;  // ShowAd already picked the row for this showing
};
