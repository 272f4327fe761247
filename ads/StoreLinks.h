// Rating the game in the store the build was made for, and sharing a text about it: the operations of the
// application entry, taking the entry's build settings as arguments.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ProjectEntryStore {
 public:
  // Same numbers as the entry's store platform.
  enum class Platform : int32_t {
    Google = 0,
    HuaWei = 1,
    Vivo = 2,
    TapTap = 3,
    C360 = 4,
    XiaoMi = 5,
    SamSung = 6,
    MeiZu = 7
  };

  // TapTap deep link; {0} is the game's TapTap number.
  static inline std::string TAPTAP_MARKET_URL = "taptap://taptap.com/app?app_id={0}&source=outer|update";
  // Web address of the Samsung store (scheme and host).
  static inline std::string SamsungStoreHost = "https://apps.samsung.com";
  static constexpr const char* kShareTitleKey = "分享标题";
  static constexpr const char* kShareContentKey = "分享内容";

  // The main menu's and the rating panel's rate button.
  static void GoToAppStore(int32_t platform, const std::string& google_appLink, int32_t tapTapId);
  // Opens this game's page in the build's store.
  static void RateToShop(int32_t platform, const std::string& google_appLink, int32_t tapTapId);
  // A view intent for market://details?id=appPkg addressed to the store app marketPkg.
  static void RateToOther(const std::string& appPkg, const std::string& marketPkg);
  static void RateToTapTap(int32_t id);
  // A view intent for url, for any app that handles it.
  static void RateToOtherURL(const std::string& url);
  // Opens the Samsung store's web page of appPkg with the link opener.
  static void RateToSamsung(const std::string& appPkg);
  // Shares the localised title and content with the store link.
  static void Share(const std::string& google_appLink);

  static std::string TapTapLink(int32_t id);
  static std::string SamsungLink(const std::string& appPkg);
  // The store app's package for the stores reached through a market intent; empty for the others.
  static std::string MarketPackage(int32_t platform);
  // This application's identifier on the device.
  static std::string OwnPackageName();
};
