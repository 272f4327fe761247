// Dispatches ad requests to the network adapter chosen by AdsType (AdMob is the only network here) and turns
// the adapter's results into the two callbacks that AdsWrap installs.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "utils/SingerObject.h"

class AdsManager : public SingerObject<AdsManager> {
 public:
  enum class AdsType : int { Admob = 0 };
  // Display titles by network number; nothing at run time reads them.
  static inline const std::array<std::string, 4> TypeTitleEditor{"Admob", "VideoAds", "有米", "Vungle"};
  // Placement setting handed to the AdMob adapter.
  static inline std::string AdmobPlacementId = "puzzle-rewarded-placement";

  AdsType adsTyp = AdsType::Admob;
  // ("finished" | "skip" | "fail", reward type); an empty text counts as missing.
  std::function<void(const std::string&, int)> OnVedioAdsEvent;
  std::function<void(bool)> OnBannerLoaded;
  // Declared for other networks; never raised.
  std::function<void(const std::string&)> OnBannerEvent;
  std::function<void(const std::string&)> OnIntersAdsEvent;
  std::function<void(bool)> OnInterLoaded;
  std::function<void(bool)> OnVideoLoaded;
  // Recorded options: once true they stay true.
  bool isLoadVedioFirst = true;
  bool isChildren = false;
  bool isTest = false;
  // Per network number: whether that network was initialised.
  std::array<bool, 5> isInits{};

  void Init(AdsType network, bool isChildren, bool isTest);

  // These address `adsTyp`.
  void ShowBanner();
  void HideBanner();
  void LoadInterstitial();
  void ShowIntersAds();
  // These address the given network (initialising it when needed) and leave `adsTyp` as it was.
  void ShowBanner(AdsType network);
  void HideBanner(AdsType network);
  void LoadInterstitial(AdsType network);
  void ShowIntersAds(AdsType network);

  void LoadVedio(bool isReload, AdsType network);
  bool IsReadyVideo(const std::string& zone, AdsType network);
  // True when a video was started (or the network has nothing to try); false when AdMob had none loaded, in
  // which case a load is started.
  bool ShowVedio(int type, const std::string& zone, AdsType network);

  void OnFinshAdsVedio(int t);
  void OnSkipAdsVedio(int t);
  void OnFailAdsEvent(int t);

 private:
  template <typename F>
  void WithNetwork(AdsType network, F f);
};
