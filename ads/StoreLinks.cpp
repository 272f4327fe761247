/*
 * Opens the game's store page in the way the build's platform number requires, and shares its
 * link. RateToShop is the dispatcher: Google and Samsung go through the link opener, TapTap
 * through a view intent without a package, and the remaining stores through a market intent that
 * names the store's package. Nothing is kept between calls.
 */
#include "ads/StoreLinks.h"

#include "ads/ShareHelper.h"
#include "framework/language/LanguageManager.h"
#include "platform/DeviceServices.h"
#include "platform/Log.h"

namespace {
std::string FormatFirst(const std::string& pattern, const std::string& value) {
  std::string out = pattern;
  // The search resumes after the inserted value, so a value that itself contains "{0}" is not
  // expanded again and cannot loop forever.
  for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
    out.replace(at, 3, value);
  return out;
}
}  // namespace

void ProjectEntryStore::GoToAppStore(int32_t platform, const std::string& google_appLink, int32_t tapTapId) {
  RateToShop(platform, google_appLink, tapTapId);
}

std::string ProjectEntryStore::MarketPackage(int32_t platform) {
  switch (static_cast<Platform>(platform)) {
    case Platform::HuaWei: return "com.huawei.appmarket";
    case Platform::Vivo: return "com.bbk.appstore";
    case Platform::C360: return "com.qihoo.appstore";
    case Platform::XiaoMi: return "com.xiaomi.market";
    case Platform::MeiZu: return "com.meizu.mstore";
    // Covers Google, TapTap and SamSung, which RateToShop handles without a package, as well as
    // unknown numbers.
    default: return "";
  }
}

void ProjectEntryStore::RateToShop(int32_t platform, const std::string& google_appLink, int32_t tapTapId) {
  // Every case returns, so only a number outside the enum reaches the error log below. A new
  // platform needs a case here and, if it uses the market intent, one in MarketPackage too.
  switch (static_cast<Platform>(platform)) {
    case Platform::Google: plat::DeviceServices::OpenURL(google_appLink); return;
    case Platform::TapTap: RateToTapTap(tapTapId); return;
    case Platform::SamSung: RateToSamsung(OwnPackageName()); return;
    case Platform::HuaWei:
    case Platform::Vivo:
    case Platform::C360:
    case Platform::XiaoMi:
    case Platform::MeiZu: RateToOther(OwnPackageName(), MarketPackage(platform)); return;
  }
  plat::Debug::LogError("RateToShop: unknown store platform " + std::to_string(platform));
}

void ProjectEntryStore::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  plat::DeviceServices::StartActivity({"android.intent.action.VIEW", "market://details?id=" + appPkg, marketPkg});
}

// For id 42, "app_id={0}" becomes "app_id=42"; the rest of the pattern is unchanged.
std::string ProjectEntryStore::TapTapLink(int32_t id) { return FormatFirst(TAPTAP_MARKET_URL, std::to_string(id)); }

void ProjectEntryStore::RateToTapTap(int32_t id) { RateToOtherURL(TapTapLink(id)); }

void ProjectEntryStore::RateToOtherURL(const std::string& url) {
  // The empty third field leaves the intent without a target package, unlike RateToOther.
  plat::DeviceServices::StartActivity({"android.intent.action.VIEW", url, ""});
}

std::string ProjectEntryStore::SamsungLink(const std::string& appPkg) {
  return SamsungStoreHost + "/appquery/appDetail.as?appId=" + appPkg;
}

void ProjectEntryStore::RateToSamsung(const std::string& appPkg) { plat::DeviceServices::OpenURL(SamsungLink(appPkg)); }

std::string ProjectEntryStore::OwnPackageName() { return plat::DeviceServices::applicationIdentifier(); }

void ProjectEntryStore::Share(const std::string& google_appLink) {
  LanguageManager& lang = LanguageManager::inst();
  // The title and content are looked up at each call, so they follow the language current at that
  // moment.
  ShareHelper::Share(lang.GetTxt(kShareTitleKey), lang.GetTxt(kShareContentKey), google_appLink, "");
}
