/*
 * Routes each request to the adapter of the current network and hands the results back through
 * OnVedioAdsEvent and OnBannerLoaded. Init starts a network once and subscribes to its events. The
 * overloads that take a network borrow adsTyp through WithNetwork, while the video methods test
 * their network argument directly and do not consult adsTyp.
 */
#include "ads/AdsManager.h"

#include "ads/AdmobAdsManager.h"
#include "utils/UtilsEvent.h"

void AdsManager::Init(AdsType network, bool children, bool test) {
  auto n = static_cast<size_t>(network);
  if (n < isInits.size() && isInits[n]) return;
  if (!isChildren) isChildren = children;
  if (!isTest) isTest = test;
  adsTyp = network;
  if (network == AdsType::Admob) {
    AdmobAdsManager* admob = AdmobAdsManager::inst();
    // A failed rewarded load is not retried on its own; screens reload on demand.
    admob->Init(AdmobPlacementId, "", -1);
    // Dropping this owner's earlier handlers first keeps a result from being delivered twice if
    // the subscription is ever repeated.
    admob->OnVideoEarnReward.UnsubscribeOwner(this);
    admob->OnBannerLoad.UnsubscribeOwner(this);
    admob->OnVideoEarnReward.Subscribe(
        [this](bool earned, int type) {
          if (earned)
            OnFinshAdsVedio(type);
          else
            OnSkipAdsVedio(type);
        },
        this);
    admob->OnBannerLoad.Subscribe([this](bool loaded, int) { UtilsEvent::Excute(OnBannerLoaded, loaded); }, this);
  }
  if (n < isInits.size()) isInits[n] = true;
}

void AdsManager::ShowBanner() {
  // Goes to RequestBanner rather than the adapter's ShowBanner, so each call replaces the held
  // view with a fresh load.
  if (adsTyp == AdsType::Admob) AdmobAdsManager::inst()->RequestBanner();
}

void AdsManager::HideBanner() {
  if (adsTyp == AdsType::Admob) AdmobAdsManager::inst()->HideBanner();
}

void AdsManager::LoadInterstitial() {
  if (adsTyp == AdsType::Admob) AdmobAdsManager::inst()->RequestInterstitial();
}

void AdsManager::ShowIntersAds() {
  if (adsTyp == AdsType::Admob) AdmobAdsManager::inst()->ShowInterstitial();
}

template <typename F>
void AdsManager::WithNetwork(AdsType network, F f) {
  // Saved before Init, which assigns adsTyp as well. The explicit assignment below is still
  // needed, since Init returns early for a network that is already started.
  AdsType saved = adsTyp;
  adsTyp = network;
  Init(network, false, false);
  f();
  adsTyp = saved;
}

void AdsManager::ShowBanner(AdsType network) {
  WithNetwork(network, [this] { ShowBanner(); });
}
void AdsManager::HideBanner(AdsType network) {
  WithNetwork(network, [this] { HideBanner(); });
}
void AdsManager::LoadInterstitial(AdsType network) {
  WithNetwork(network, [this] { LoadInterstitial(); });
}
void AdsManager::ShowIntersAds(AdsType network) {
  WithNetwork(network, [this] { ShowIntersAds(); });
}

void AdsManager::LoadVedio(bool isReload, AdsType network) {
  if (network == AdsType::Admob && isReload) AdmobAdsManager::inst()->CreateAndLoadRewardedAd();
}

bool AdsManager::IsReadyVideo(const std::string& zone, AdsType network) {
  if (network != AdsType::Admob) return false;
  return AdmobAdsManager::exists() && AdmobAdsManager::inst()->IsReady();
}

bool AdsManager::ShowVedio(int type, const std::string& zone, AdsType network) {
  // True ends the rotation in AdsWrap::ShowVideo, so a network with nothing to try also stops the
  // search.
  if (network != AdsType::Admob) return true;
  AdmobAdsManager* admob = AdmobAdsManager::inst();
  if (admob->IsReady()) {
    admob->ShowRewardedAd(type);
    return true;
  }
  // The load serves a later request; the false result lets the caller move on to its next
  // registered network now.
  admob->CreateAndLoadRewardedAd();
  return false;
}

void AdsManager::OnFinshAdsVedio(int t) { UtilsEvent::Excute(OnVedioAdsEvent, std::string("finished"), t); }
void AdsManager::OnSkipAdsVedio(int t) { UtilsEvent::Excute(OnVedioAdsEvent, std::string("skip"), t); }
void AdsManager::OnFailAdsEvent(int t) { UtilsEvent::Excute(OnVedioAdsEvent, std::string("fail"), t); }
