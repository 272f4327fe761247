/*
 * Fills in with the in-house banner and interstitial when the network's ads fail. Init hooks the
 * network's result callbacks and creates a persistent driver component whose Update calls
 * OnUpdate. Opening and closing set the shared isOpen flag and then dispatch an event to the
 * banner components; while the flag is set, OnUpdate repeats the show event at each interval.
 */
#include "ads/InterpolateNewWrap.h"

#include "ads/AdsWrap.h"
#include "ads/InterNewInterAdWindow.h"
#include "ads/InterpolateNewBanner.h"
#include "framework/events/EventDispatcher.h"
#include "platform/Engine.h"
#include "platform/net/NetSettings.h"
#include "utils/UtilsEvent.h"

PLAT_REGISTER_COMPONENT(InterNewUpdate);

void InterNewUpdate::Update() { UtilsEvent::Excute(OnUpdate); }

InterpolateNewWrap::InterpolateNewWrap() : serverUrl(plat::net::NormalizeBaseUrl(plat::net::settings().serverUrl)) {}

void InterpolateNewWrap::Init(int32_t appID, InterpolateNewMgr::AndroidPlatform androidPlatform, bool isSortByGroup) {
  appId = appID;
  // A repeated Init keeps the existing driver, so the timer is not advanced twice per frame; the
  // table Init and the callbacks below run again.
  if (!iu) {
    plat::GameObject* go = plat::GameObject::Create("InterpolateNewWrap");
    go->dontDestroyOnLoad = true;
    InterNewUpdate* u = go->AddComponent<InterNewUpdate>();
    u->OnUpdate = [this] { OnUpdate(); };
    iu = u;
  }
  InterpolateNewMgr::inst().Init(
      appId, [] {}, serverUrl, androidPlatform, isSortByGroup);
  AdsWrap::OnShowBannerFail = [this] { OpenBanner(); };
  AdsWrap::OnShowBanner = [this] { CloseBanner(); };
  AdsWrap::OnHideBanner = [this] { CloseBanner(); };
  AdsWrap::OnShowInterFail = [] { InterNewInterAdWindow::ShowAd(); };
}

void InterpolateNewWrap::OpenBanner() {
  InterpolateNewBanner::isOpen = true;
  curBannerShowTime = 0;
  EventDispatcher::inst().DispatchEvent(InterpolateNewBanner::ShowINBannerKey);
}

void InterpolateNewWrap::CloseBanner() {
  InterpolateNewBanner::isOpen = false;
  EventDispatcher::inst().DispatchEvent(InterpolateNewBanner::HideINBannerKey);
}

void InterpolateNewWrap::OnUpdate() {
  if (!InterpolateNewBanner::isOpen) return;
  curBannerShowTime += plat::Time::deltaTime();
  // With the default of 15 and 0.02 s frames, the show event repeats just after 15 s; the excess
  // is dropped by the reset.
  if (curBannerShowTime > static_cast<float>(bannerChangeTime)) {
    curBannerShowTime = 0;
    EventDispatcher::inst().DispatchEvent(InterpolateNewBanner::ShowINBannerKey);
  }
}
