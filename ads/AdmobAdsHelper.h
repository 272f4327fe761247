// Supplies the AdMob ad unit identifiers and which full-screen kinds to preload, from the "admobHelp" resource.
#pragma once

#include <functional>
#include <string>

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class AdmobAdsHelper : public plat::Component {
  PLAT_COMPONENT(AdmobAdsHelper)
 public:
  // Set in the scene resource.
  bool hasReward = true;
  bool hasInterAd = false;
  std::string bannerIdAnd;
  std::string InterIdAnd;
  std::string videoIdAnd;
  std::string bannerIdIos;
  std::string InterIdIos;
  std::string videoIdIos;

  // The identifiers in use, copied from the first helper that runs Init.
  static inline std::string bannerId;
  static inline std::string InterId;
  static inline std::string videoId;
  static inline bool isInit = false;
  static inline std::function<void()> DoUpdate;
  static inline bool isLoadVideo = false;
  static inline bool isInitComplected = false;

  // The cached helper; else the first in the scene; else the one of the "admobHelp" resource; nullptr (logged)
  // when that resource is missing.
  static AdmobAdsHelper* inst();

  // Copies the Android identifiers into the static ones, once per process.
  void Init();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override { Init(); }

 private:
  static plat::Ref<AdmobAdsHelper>& cached();
};
