/*
 * Decides whether and when screens get an ad, then delegates to AdsManager and translates its
 * results into the events declared here. Interstitials pass a count-and-interval test whose state
 * is curInterTimes and prevShowTime; rewarded videos take turns over VideoTypes through rollVideo.
 * Init must come first, since it registers the network and installs the result callbacks.
 */
#include "ads/AdsWrap.h"

#include <exception>

#include "ads/AdmobAdsManager.h"
#include "ads/NetParamsExtends.h"
#include "platform/Log.h"
#include "utils/UtilsEvent.h"
#include "utils/UtilsTime.h"

namespace {
// The remote switches; before the table is set up every switch reads 0.
NetParams Switches() {
  const auto& data = NetParamsExtends::inst().data;
  return data ? *data : NetParams{};
}
}  // namespace

void AdsWrap::Init(AdsManager::AdsType network, bool isChildren, bool isTest) {
  prevShowTime = UtilsTime::GetNowSecond();
  AdsManager& mgr = AdsManager::inst();
  mgr.Init(network, isChildren, isTest);
  VideoTypes.push_back(network);
  mgr.OnVedioAdsEvent = &AdsWrap::OnVideoResult;
  mgr.OnBannerLoaded = &AdsWrap::OnBannerResult;
}

void AdsWrap::OnVideoResult(const std::string& result, int type) {
  if (result.empty()) return;
  if (result == "finished")
    OnLookVideo.Invoke(type);
  else if (result == "fail" || result == "skip")
    OnLookVideoFailOrSkip.Invoke(type);
}

void AdsWrap::OnBannerResult(bool loaded) {
  if (loaded)
    UtilsEvent::Excute(OnShowBanner);
  else
    UtilsEvent::Excute(OnShowBannerFail);
}

void AdsWrap::ShowBanner() {
  if (Switches().isShowBanner != 1) return;
  AdsManager::inst().ShowBanner();
}

void AdsWrap::HideBanner() {
  try {
    // A failure in the network is contained here so that OnHideBanner below is still raised.
    AdsManager::inst().HideBanner();
  } catch (const std::exception& e) {
    plat::Debug::LogWarning(std::string("HideBanner: ") + e.what());
  } catch (...) {
  }
  UtilsEvent::Excute(OnHideBanner);
}

void AdsWrap::ShowIntersAds() {
  if (Switches().isShowInter == 0) return;
  // A refusal leaves the count and the time alone, so requests add up. With And, 3 requests and 80
  // seconds, a third request at 50 seconds is refused, while a fourth at 85 seconds passes with a
  // count of 4.
  ++curInterTimes;
  int64_t now = UtilsTime::GetNowSecond();
  bool countDue = curInterTimes >= ShowInterPerGameTimes;
  bool timeDue = now - prevShowTime >= ShowInterPerSec;
  bool allowed = interConditionType == InterAdConditionType::Or ? (countDue || timeDue) : (countDue && timeDue);
  if (!allowed) {
    OnNoShowInterOrUnForceVideo.Invoke();
    return;
  }
  prevShowTime = now;
  if (AdmobAdsManager::exists() && AdmobAdsManager::inst()->isLoadedInter()) {
    AdsManager::inst().ShowIntersAds();
  } else {
    UtilsEvent::Excute(OnShowInterFail);
    AdsManager::inst().LoadInterstitial();
  }
  // A failed attempt restarts the count and the interval just as a shown ad does.
  curInterTimes = 0;
}

void AdsWrap::ShowVideo(int type) {
  if (Switches().isShowVideo == 0) return;
  // Makes at most one full turn over the networks; with none registered the loop body never runs,
  // so VideoTypes is not indexed.
  for (size_t i = 0; i < VideoTypes.size(); ++i) {
    rollVideoTime();
    if (AdsManager::inst().ShowVedio(type, "", VideoTypes[static_cast<size_t>(rollVideo)])) break;
  }
}

bool AdsWrap::IsReadyVideo(const std::string&) {
  if (Switches().isShowVideo == 0) return false;
  return AdmobAdsManager::exists() && AdmobAdsManager::inst()->IsReady();
}

void AdsWrap::ReLoadVideo() { AdsManager::inst().LoadVedio(true, AdsManager::AdsType::Admob); }

void AdsWrap::ReloadInter() { AdsManager::inst().LoadInterstitial(); }

void AdsWrap::rollVideoTime() {
  // Advances before use, so the initial -1 selects entry 0 first; with two networks the sequence
  // is 0, 1, 0.
  ++rollVideo;
  if (rollVideo >= static_cast<int32_t>(VideoTypes.size())) rollVideo = 0;
}
