// The AdMob adapter: creates and loads banner, interstitial and rewarded ads through the mobile ads package,
// retries failed loads within fixed budgets, preloads the next full-screen ad after a close, and turns every
// package callback into a queued notification run on the main loop by Update.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdmobCallBackUtil.h"
#include "ads/AdmobIdData.h"
#include "ads/AdsEvent.h"
#include "platform/ads/MobileAds.h"
#include "utils/SingerMonoObject.h"

class AdmobAdsManager : public SingerMonoObject<AdmobAdsManager> {
 public:
  using Event = AdsEvent<bool, int>;
  using CallBack = std::function<void(bool, int)>;

  const char* TypeName() const override { return "AdmobAdsManager"; }

  std::shared_ptr<AdmobIds> ids;

  // Raised on the main loop with (flag, current reward type).
  Event OnVideoShow;
  Event OnVideoEarnReward;
  Event OnVideoClose;
  Event OnVideoLoad;
  Event OnBannerLoad;
  Event OnInterstitialLoad;

  // The package objects currently held (absent until requested).
  std::shared_ptr<plat::ads::BannerView> bannerView;
  std::shared_ptr<plat::ads::InterstitialAd> interstitial;
  std::shared_ptr<plat::ads::RewardedAd> rewardedAd;

  // Reward type of the rewarded ad last shown.
  int32_t videoType = 0;
  std::vector<AdmobCallBackUtil> callBackList;
  bool isInit = false;
  bool isSdkInit = false;
  int32_t reloadMaxTimes = 3;  // rewarded retry limit; -1 never retries
  int32_t curReloadTimes = 0;
  int32_t reloadMaxTimesInter = 3;
  int32_t curReloadTimesInter = 0;
  int32_t reloadMaxTimesBanner = 3;
  int32_t curReloadTimesBanner = 0;
  std::string placementId;
  AdmobCallBackUtil cbu;  // the queue entry being run

  // Stores the settings and, the first time, starts the SDK; `appId` is not used.
  void Init(const std::string& placementId, const std::string& appId, int32_t reloadMaxTimes);

  // Replaces the held banner view with a new bottom banner and loads it.
  void RequestBanner();
  // Shows the held banner, or requests one when none is held.
  void ShowBanner();
  void HideBanner();

  // Replaces the held interstitial with a new one and loads it.
  void RequestInterstitial();
  void ShowInterstitial();
  bool isLoadedInter();

  // Replaces the held rewarded ad with a new one and loads it; both arguments are ignored.
  void CreateAndLoadRewardedAd(const std::string& placementId = "", const std::function<void()>& reloadCall = {});
  // Shows the rewarded ad when loaded, remembering the reward type reported with its notifications.
  void ShowRewardedAd(int videoType);
  bool IsReadyVideo(int vtype = 0);
  bool IsReady(const std::string& placement = "");

  // Queues a notification; an absent callback is ignored. Safe from any thread.
  void addCallBack(CallBack cb, bool param);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // Queues a closure that writes `message` at error level on the main loop.
  void QueueLog(const std::string& message);
  void Notify(const Event& e, bool flag) { addCallBack(e.Snapshot(), flag); }
  // A handler of the package: runs f on this adapter unless it has been destroyed meanwhile.
  template <typename F>
  auto Guard(F f);
  const AdmobIdData& AndroidIds();

  // Package handlers (package thread).
  void OnSdkInitialized(const plat::ads::InitializationStatus& status);
  void OnBannerFailed(const plat::ads::AdError& e);
  void OnInterFailed(const plat::ads::AdError& e);
  void OnRewardedFailed(const plat::ads::AdError& e);

  std::mutex queueMu_;
  // Ad objects and retry counts are touched by package handlers (retries, reloads) and by the main loop.
  std::recursive_mutex adsMu_;
  bool alive_ = true;
  AdmobIdData noIds_;
};
