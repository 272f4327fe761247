/*
 * Finds or creates the one component that carries the ad unit identifiers, and publishes its
 * Android values to process-wide statics. ReadTemplate fills the instance fields, and the first
 * Init to run copies them, so later helpers leave the published values alone. Lookups go through a
 * single cached reference.
 */
#include "ads/AdmobAdsHelper.h"

#include "platform/Engine.h"
#include "platform/Log.h"

PLAT_REGISTER_COMPONENT(AdmobAdsHelper);

plat::Ref<AdmobAdsHelper>& AdmobAdsHelper::cached() {
  static plat::Ref<AdmobAdsHelper> r;
  return r;
}

AdmobAdsHelper* AdmobAdsHelper::inst() {
  if (AdmobAdsHelper* h = cached().get()) return h;
  for (auto& root : plat::Engine::inst().roots()) {
    if (root->IsDestroyed()) continue;
    if (auto* h = root->GetComponentInChildren<AdmobAdsHelper>(true)) {
      cached().Reset(h);
      return h;
    }
  }
  if (plat::GameObject* go = plat::Templates::Instantiate("admobHelp")) {
    go->dontDestroyOnLoad = true;
    if (auto* h = go->GetComponentInChildren<AdmobAdsHelper>(true)) {
      cached().Reset(h);
      return h;
    }
    // An instance with no helper inside is destroyed again, so a failed lookup leaves no stray
    // object behind.
    plat::GameObject::Destroy(go);
  }
  plat::Debug::LogError("找不到广告对象");
  return nullptr;
}

void AdmobAdsHelper::Init() {
  if (isInit) return;
  bannerId = bannerIdAnd;
  InterId = InterIdAnd;
  videoId = videoIdAnd;
  isInit = true;
}

void AdmobAdsHelper::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.Read(props, "hasReward", hasReward);
  ctx.Read(props, "hasInterAd", hasInterAd);
  ctx.Read(props, "bannerIdAnd", bannerIdAnd);
  ctx.Read(props, "InterIdAnd", InterIdAnd);
  ctx.Read(props, "videoIdAnd", videoIdAnd);
  ctx.Read(props, "bannerIdIos", bannerIdIos);
  ctx.Read(props, "InterIdIos", InterIdIos);
  ctx.Read(props, "videoIdIos", videoIdIos);
}
