// The one ad interface of the screens: the interstitial count-and-interval policy, rewarded videos rotated over
// the registered networks, banner show and hide, and the events screens and the cross-promotion layer use.
// Every ad kind is gated by the remote parameter switches; until they arrive nothing is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsEvent.h"
#include "ads/AdsManager.h"

enum class InterAdConditionType : int { And = 0, Or = 1 };

class AdsWrap {
 public:
  AdsWrap() = delete;

  // Networks tried for rewarded video, in registration order.
  static inline std::vector<AdsManager::AdsType> VideoTypes;

  // Single-slot callbacks (assignment replaces).
  // The policy allowed an interstitial but none was loaded.
  static inline std::function<void()> OnShowInterFail;
  // After every banner hide request.
  static inline std::function<void()> OnHideBanner;
  // The network banner finally failed to load.
  static inline std::function<void()> OnShowBannerFail;
  // The network banner loaded.
  static inline std::function<void()> OnShowBanner;

  // Events (subscribe / unsubscribe by token or owner key).
  // A rewarded video was watched; the argument is the reward type given to ShowVideo.
  static inline AdsEvent<int> OnLookVideo;
  // An interstitial request was refused by the policy.
  static inline AdsEvent<> OnNoShowInterOrUnForceVideo;
  // A rewarded video failed or was skipped.
  static inline AdsEvent<int> OnLookVideoFailOrSkip;

  // Policy: an interstitial is due after this many requests and/or this many seconds since the last attempt.
  static inline int32_t ShowInterPerGameTimes = 3;
  static inline int32_t ShowInterPerSec = 80;
  static inline InterAdConditionType interConditionType = InterAdConditionType::And;
  static inline int64_t prevShowTime = 0;  // seconds; time of the last interstitial attempt
  static inline int32_t curInterTimes = 0;
  static inline int32_t rollVideo = -1;

  // Starts the network and installs the result mapping; the interval is measured from here.
  static void Init(AdsManager::AdsType network, bool isChildren, bool isTest);
  // Shown only when the remote switch isShowBanner is exactly 1.
  static void ShowBanner();
  // Not gated; OnHideBanner follows even if the network fails.
  static void HideBanner();
  // One interstitial request under the policy.
  static void ShowIntersAds();
  // Starts a rewarded video for reward type `type` when one is loaded; otherwise starts a load, silently.
  static void ShowVideo(int type);
  static bool IsReadyVideo(const std::string& zoneId = "");
  static void ReLoadVideo();
  static void ReloadInter();
  static void rollVideoTime();

 private:
  static void OnVideoResult(const std::string& result, int type);
  static void OnBannerResult(bool loaded);
};
