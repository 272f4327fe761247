// Adapter of a second rewarded-video network, which this build does not support: it reports that and never
// shows anything.
#pragma once

#include <functional>
#include <string>

#include "platform/Scene.h"

class VideoAdsManager : public plat::Component {
  PLAT_COMPONENT(VideoAdsManager)
 public:
  using Callback = std::function<void()>;

  static inline const std::string ZONE_REWARD = "rewardedVideo";
  static inline const std::string ZONE_NORMAL = "video";

  std::string iosGameID;
  std::string androidGameID;
  bool enableTestMode = false;
  Callback onFinished, onSkipped, onFailed, onContinue;

  // The one adapter, made on first use on a persistent object "VideoAdsManager"; the game ids come from the
  // "absSetting" resource ("ios|android|").
  static VideoAdsManager* inst();

  bool isShowing() const { return false; }
  bool isSupported() const { return false; }
  bool isInitialized() const { return false; }
  bool IsReady() const { return false; }
  bool IsReady(const std::string& zoneID) const { return false; }
  void Init() {}
  // Every form logs that the network is unsupported and calls nothing back.
  void ShowAd(const std::string& zone = "", Callback finished = {}, Callback skipped = {}, Callback failed = {},
              Callback continued = {});

 protected:
  void Awake() override;
};
