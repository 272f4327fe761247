/*
 * Runs AdMob ads across two threads: package handlers arrive wrapped by Guard, work on the ad
 * objects under adsMu_, and pass results on as entries in callBackList, which Update runs on the
 * main loop. Each ad kind follows the same path of creating the object, attaching handlers,
 * storing it and loading it. A failed load either spends one retry from that kind's own budget or
 * reports false. Where both locks are needed, adsMu_ is taken before queueMu_, and Update holds
 * neither while callbacks run.
 */
#include "ads/AdmobAdsManager.h"

#include <exception>

#include "ads/AdmobAdsHelper.h"
#include "platform/Log.h"

using namespace plat::ads;

namespace {
// Entries appended while the queue runs are run in the same frame; this bounds a callback that keeps
// appending so one frame cannot spin forever (the rest runs next frame).
constexpr int kMaxDrainPasses = 64;
}  // namespace

// The handler keeps only a weak pointer, so callbacks stored in an ad object do not keep the
// adapter alive, and a late call finds either no adapter or alive_ false and does nothing. f runs
// with adsMu_ held; the mutex must be recursive because f can reach methods that lock it again, as
// OnRewardedFailed does through CreateAndLoadRewardedAd.
template <typename F>
auto AdmobAdsManager::Guard(F f) {
  std::weak_ptr<AdmobAdsManager> weak = std::static_pointer_cast<AdmobAdsManager>(SharedSelf());
  return [weak, f](auto&&... args) {
    auto self = weak.lock();  // declared before the lock so the lock is released first
    if (!self) return;
    std::lock_guard lk(self->adsMu_);
    if (!self->alive_) return;
    f(self.get(), args...);
  };
}

const AdmobIdData& AdmobAdsManager::AndroidIds() { return ids ? ids->android : noIds_; }

void AdmobAdsManager::Init(const std::string& placement, const std::string& appId, int32_t reloadMax) {
  std::lock_guard lk(adsMu_);
  // The settings are stored before the isInit test, so a repeated call still changes the rewarded
  // limit and refills its budget.
  reloadMaxTimes = reloadMax;
  curReloadTimes = 0;
  placementId = placement;
  if (isInit) return;
  // Set at once so a second call does not start the SDK again.
  isInit = true;
  // The helper has to publish its identifiers before the statics are read below; if its Awake
  // already did so, this call returns at once.
  if (AdmobAdsHelper* helper = AdmobAdsHelper::inst()) helper->Init();
  // Identifiers assigned to ids beforehand win. Otherwise both platforms get the same set, built
  // from the helper's statics.
  if (!ids) {
    AdmobIdData d{"", AdmobAdsHelper::bannerId, AdmobAdsHelper::InterId, AdmobAdsHelper::videoId};
    ids = std::make_shared<AdmobIds>(AdmobIds{d, d});
  }
  MobileAds::SetiOSAppPauseOnBackground(true);
  MobileAds::Initialize(
      Guard([](AdmobAdsManager* self, const InitializationStatus& status) { self->OnSdkInitialized(status); }));
  isSdkInit = true;
}

void AdmobAdsManager::OnSdkInitialized(const InitializationStatus& status) {
  // This handler runs on the package's thread, so the logging, the helper lookup and the
  // preloading are queued for the main loop.
  addCallBack(
      [this, status](bool flag, int type) {
        for (const auto& [name, state] : status) {
          if (state == AdapterState::NotReady)
            plat::Debug::Routine(plat::LogType::Warning, "Adapter: " + name + " not ready.");
          else if (state == AdapterState::Ready)
            plat::Debug::Routine(plat::LogType::Warning, "Adapter: " + name + " is initialized.");
        }
        plat::Debug::Routine(plat::LogType::Log,
                             "初始化Admob" + std::to_string(type) + ":" + (flag ? "True" : "False"));
        // Without the helper resource the component's defaults decide what is preloaded.
        AdmobAdsHelper defaults;
        AdmobAdsHelper* helper = AdmobAdsHelper::inst();
        if (!helper) helper = &defaults;
        // With the component's defaults only the rewarded ad is preloaded, because hasInterAd
        // starts false and hasReward true.
        if (helper->hasInterAd) RequestInterstitial();
        if (helper->hasReward) CreateAndLoadRewardedAd();
      },
      true);
}

// ---- Banner ----

void AdmobAdsManager::RequestBanner() {
  std::lock_guard lk(adsMu_);
  if (bannerView) {
    bannerView->Destroy();
    bannerView.reset();
  }
  // Anchored adaptive banner across the full width; the package sizes it for the current orientation.
  auto banner = std::make_shared<BannerView>(AndroidIds().bannerId, AdPosition::Bottom);
  banner->OnAdLoaded = Guard([](AdmobAdsManager* self) {
    // A banner view is shown as soon as it has an ad, as the package does on a phone.
    if (self->bannerView) self->bannerView->Show();
    // Notify takes the subscriber snapshot now, not when the entry runs, so a handler subscribed
    // between this point and the next Update misses this result.
    self->Notify(self->OnBannerLoad, true);
    self->QueueLog("加载banner成功");
  });
  banner->OnAdFailedToLoad = Guard([](AdmobAdsManager* self, const AdError& e) { self->OnBannerFailed(e); });
  banner->OnAdOpening = Guard([](AdmobAdsManager* self) { self->QueueLog("HandleAdOpened event received"); });
  banner->OnAdClosed = Guard([](AdmobAdsManager* self) { self->QueueLog("HandleAdClosed event received"); });
  // Stored before LoadAd, because OnAdLoaded shows whatever bannerView holds rather than this
  // local object.
  bannerView = banner;
  banner->LoadAd(AdRequest{});
}

void AdmobAdsManager::OnBannerFailed(const AdError& e) {
  QueueLog("加载banner失败:" + std::to_string(e.code) + "|" + e.message);
  // With a limit of 3 and a count of 0, the first three failures each raise the count and load
  // again; the fourth finds 3 >= 3 and reports false.
  if (curReloadTimesBanner >= reloadMaxTimesBanner) {
    Notify(OnBannerLoad, false);
  } else {
    ++curReloadTimesBanner;
    RequestBanner();
  }
}

void AdmobAdsManager::ShowBanner() {
  std::lock_guard lk(adsMu_);
  if (bannerView)
    bannerView->Show();
  else
    RequestBanner();
}

void AdmobAdsManager::HideBanner() {
  std::lock_guard lk(adsMu_);
  if (!bannerView) return;
  // Hiding gives the view up entirely, so the next ShowBanner has to request and load a new one.
  bannerView->Hide();
  bannerView->Destroy();
  bannerView.reset();
}

// ---- Interstitial ----

void AdmobAdsManager::RequestInterstitial() {
  std::lock_guard lk(adsMu_);
  if (interstitial) {
    interstitial->Destroy();
    interstitial.reset();
  }
  auto ad = std::make_shared<InterstitialAd>(AndroidIds().interstitialId);
  ad->OnAdLoaded = Guard([](AdmobAdsManager* self) {
    self->QueueLog("加载插页成功");
    self->Notify(self->OnInterstitialLoad, true);
  });
  ad->OnAdFailedToLoad = Guard([](AdmobAdsManager* self, const AdError& e) { self->OnInterFailed(e); });
  ad->OnAdClosed = Guard([](AdmobAdsManager* self) {
    self->QueueLog("关闭插页");
    self->RequestInterstitial();  // preload the next one
  });
  interstitial = ad;
  ad->LoadAd(AdRequest{});
}

void AdmobAdsManager::OnInterFailed(const AdError& e) {
  QueueLog("加载插页失败:" + std::to_string(e.code) + "|" + e.message);
  // Init changes only the rewarded limit, so interstitials are measured against their own pair of
  // counters, in the same way as banners.
  if (curReloadTimesInter >= reloadMaxTimesInter) {
    Notify(OnInterstitialLoad, false);
  } else {
    ++curReloadTimesInter;
    RequestInterstitial();
  }
}

void AdmobAdsManager::ShowInterstitial() {
  std::lock_guard lk(adsMu_);
  if (interstitial && interstitial->IsLoaded())
    interstitial->Show();
  else
    plat::Debug::Log("Interstitial is not ready yet");
}

bool AdmobAdsManager::isLoadedInter() {
  std::lock_guard lk(adsMu_);
  return interstitial && interstitial->IsLoaded();
}

// ---- Rewarded ----

void AdmobAdsManager::CreateAndLoadRewardedAd(const std::string&, const std::function<void()>&) {
  std::lock_guard lk(adsMu_);
  auto ad = std::make_shared<RewardedAd>(AndroidIds().rewardId);
  ad->OnAdLoaded = Guard([](AdmobAdsManager* self) {
    self->QueueLog("video加载成功");
    self->Notify(self->OnVideoLoad, true);
  });
  ad->OnAdFailedToLoad = Guard([](AdmobAdsManager* self, const AdError& e) { self->OnRewardedFailed(e); });
  ad->OnAdOpening = Guard([](AdmobAdsManager* self) { self->Notify(self->OnVideoShow, true); });
  ad->OnAdFailedToShow = Guard([](AdmobAdsManager* self, const AdError&) {
    self->QueueLog("video显示失败");
    self->Notify(self->OnVideoShow, false);
  });
  ad->OnUserEarnedReward = Guard([](AdmobAdsManager* self, const Reward&) {
    self->QueueLog("获得奖励");
    self->Notify(self->OnVideoEarnReward, true);
  });
  ad->OnAdClosed = Guard([](AdmobAdsManager* self) {
    // The flag is false on every close, whether or not a reward was earned; subscribers learn
    // about the reward from OnVideoEarnReward.
    self->Notify(self->OnVideoClose, false);
    self->CreateAndLoadRewardedAd();  // preload the next one
  });
  rewardedAd = ad;  // the previous one is dropped
  ad->LoadAd(AdRequest{});
}

void AdmobAdsManager::OnRewardedFailed(const AdError& e) {
  QueueLog("加载video失败:" + std::to_string(e.code) + "|" + e.message);
  // AdsManager passes -1 as the limit, so the first failure already satisfies 0 >= -1 and is
  // reported without a reload.
  if (curReloadTimes >= reloadMaxTimes) {
    Notify(OnVideoLoad, false);
  } else {
    ++curReloadTimes;
    CreateAndLoadRewardedAd();
  }
}

void AdmobAdsManager::ShowRewardedAd(int type) {
  std::lock_guard lk(adsMu_);
  if (rewardedAd && rewardedAd->IsLoaded()) {
    // Set before Show, because Update hands the current videoType to each callback when it runs.
    // After ShowRewardedAd(2), the reward notification reaches its subscribers as (true, 2).
    videoType = type;
    rewardedAd->Show();
  } else {
    plat::Debug::Log("Rewarded ad is not ready yet");
  }
}

bool AdmobAdsManager::IsReadyVideo(int) { return IsReady(); }

bool AdmobAdsManager::IsReady(const std::string&) {
  std::lock_guard lk(adsMu_);
  return rewardedAd && rewardedAd->IsLoaded();
}

// ---- Queue ----

void AdmobAdsManager::addCallBack(CallBack cb, bool param) {
  // An event without subscribers gives an empty snapshot, which is dropped here instead of taking
  // up a queue entry.
  if (!cb) return;
  std::lock_guard lk(queueMu_);
  callBackList.push_back(AdmobCallBackUtil{param, std::move(cb)});
}

void AdmobAdsManager::QueueLog(const std::string& message) {
  addCallBack([message](bool, int) { plat::Debug::Routine(plat::LogType::Log, message); }, false);
}

void AdmobAdsManager::Update() {
  for (int pass = 0; pass < kMaxDrainPasses; ++pass) {
    // The queue is swapped out so that callbacks run without queueMu_. They may call addCallBack,
    // which locks that non-recursive mutex, and whatever they append is picked up by the next
    // pass.
    std::vector<AdmobCallBackUtil> batch;
    {
      std::lock_guard lk(queueMu_);
      if (callBackList.empty()) break;
      batch.swap(callBackList);
    }
    for (auto& entry : batch) {
      cbu = entry;
      // Caught per entry, so one throwing callback does not cost the rest of the batch its turn.
      try {
        entry.call(entry.param, videoType);
      } catch (const std::exception& e) {
        plat::Debug::LogException(std::string("AdmobAdsManager callback: ") + e.what());
      } catch (...) {
        plat::Debug::LogException("AdmobAdsManager callback: unknown exception");
      }
    }
    cbu = AdmobCallBackUtil{};
  }
}

void AdmobAdsManager::OnDestroy() {
  std::lock_guard lk(adsMu_);
  // Cleared under adsMu_, so a handler has either finished by now or sees false once it gets the
  // lock.
  alive_ = false;
  if (bannerView) bannerView->Destroy();
  if (interstitial) interstitial->Destroy();
  bannerView.reset();
  interstitial.reset();
  rewardedAd.reset();
  // Taken after adsMu_, the same order as in handlers that call Notify; the opposite order could
  // deadlock against them.
  std::lock_guard qk(queueMu_);
  callBackList.clear();
}
