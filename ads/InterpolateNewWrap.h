// Starts the cross-promotion: the table download, the per-frame driver of the banner rotation, and the
// mapping of the network's banner and interstitial results onto the in-house banner and window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/InterpolateNewMgr.h"
#include "platform/Scene.h"
#include "utils/SingerObject.h"

// Per-frame callback on a persistent scene object.
class InterNewUpdate : public plat::Component {
  PLAT_COMPONENT(InterNewUpdate)
 public:
  std::function<void()> OnUpdate;

 protected:
  void Update() override;
};

class InterpolateNewWrap : public SingerObject<InterpolateNewWrap> {
 public:
  plat::Ref<InterNewUpdate> iu;
  // Base address of the maker's web server, ending with "/" (from the web request settings).
  std::string serverUrl;
  int32_t appId = 3;
  int32_t bannerChangeTime = 15;  // seconds between re-picks of the open banner
  float curBannerShowTime = 0;

  InterpolateNewWrap();

  // Once, from the start-up: the driver, the table download and the ad result mapping.
  void Init(int32_t appID, InterpolateNewMgr::AndroidPlatform androidPlatform, bool isSortByGroup);
  // Opens / closes the in-house banner in every banner component.
  void OpenBanner();
  void CloseBanner();
  // Banner rotation; called every frame by the driver.
  void OnUpdate();
};
