// The in-house banner: stands in for the network banner when that cannot be loaded, showing one promoted
// app (icon, title, description, install button) and picking a row anew on every "ShowINBannerKey".
#pragma once

#include <string>

#include "ads/InterpolateNewView.h"
#include "platform/Scene.h"

class InterpolateNewBanner : public plat::Component, public InterpolateNewView {
  PLAT_COMPONENT(InterpolateNewBanner)
 public:
  // Shared by every banner component: whether the in-house banner is open.
  static inline bool isOpen = false;
  // Event names on EventDispatcher.
  static inline const std::string ShowINBannerKey = "ShowINBannerKey";
  static inline const std::string HideINBannerKey = "HideINBannerKey";

  void Show();
  // Deactivates the banner's object.
  void Hide();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override { RemapView(mapObject); }

 protected:
  void Awake() override;
  void OnDestroy() override;
};
