#include "ads/NetParamsExtends.h"

#include "ads/NetParamsList.h"
#include "ads/UtilsWebRequest.h"
#include "framework/data/AssetsManager.h"
#include "platform/Log.h"
#include "platform/net/NetSettings.h"

#ifndef PUZZLE_APP_VERSION
#define PUZZLE_APP_VERSION "1.0"
#endif

NetParamsExtends::NetParamsExtends()
    : serverUrl(plat::net::NormalizeBaseUrl(plat::net::settings().serverUrl)), appVersion(PUZZLE_APP_VERSION) {}

std::string NetParamsExtends::PlatformName(AndroidPlatform p) {
  switch (p) {
    case AndroidPlatform::Google: return "Google";
    case AndroidPlatform::HuaWei: return "HuaWei";
    case AndroidPlatform::Vivo: return "Vivo";
    case AndroidPlatform::TapTap: return "TapTap";
    case AndroidPlatform::C360: return "C360";
    case AndroidPlatform::XiaoMi: return "XiaoMi";
    case AndroidPlatform::SamSung: return "SamSung";
    case AndroidPlatform::MeiZu: return "MeiZu";
  }
  return std::to_string(static_cast<int32_t>(p));
}

std::shared_ptr<NetParams> NetParamsExtends::DefaultRow() {
  auto row = std::make_shared<NetParams>();
  row->isShowInter = 1;
  row->isShowBanner = 1;
  row->isShowVideo = 1;
  return row;
}

void NetParamsExtends::Init(int32_t appID, AndroidPlatform androidPlatform) {
  appId = appID;
  Init(androidPlatform);
}

void NetParamsExtends::Init(AndroidPlatform androidPlatform) {
  platformAndroid = androidPlatform;
  data = std::make_shared<NetParams>();  // every ad off until the table answers
  loadNetTable("", false);
}

std::string NetParamsExtends::TableUrl() const {
  return serverUrl + "table/Android/" + PlatformName(platformAndroid) + "/NetParams.txt";
}

void NetParamsExtends::loadNetTable(const std::string& resServer, bool isAutoCall) {
  curLoadTimes = isAutoCall ? curLoadTimes + 1 : 0;
  if (serverUrl.empty()) {
    // No server: the copy of the table shipped with the game stands in for the download, so the maker's
    // switches still apply; without that copy it is a failed download.
    const std::string shipped = AssetsManager::inst().LoadText(ShippedTable);
    if (shipped.empty()) plat::Debug::LogWarning("NetParams: no server address and no shipped table");
    OnTableResult(!shipped.empty(), "", shipped);
    return;
  }
  UtilsWebRequest::Get(TableUrl(),
                       [this](bool success, const std::string& error, std::shared_ptr<plat::net::WebRequest> response) {
                         OnTableResult(success, error, response ? response->text() : std::string());
                       });
}

void NetParamsExtends::OnTableResult(bool success, const std::string& error, const std::string& body) {
  if (success) {
    std::string why;
    std::optional<NetParamsList> table = NetParamsList::Parse(body, &why);
    if (!table) {
      // A body that is not the table (a portal page, a truncated file) counts as a failed download rather
      // than leaving every ad off with nobody told.
      plat::Debug::LogError("NetParams: the downloaded table cannot be read (" + why + ")");
      success = false;
    } else {
      for (const NetParams& row : table->list) {
        if (row.id == appId && (row.ver == appVersion || row.ver == "0")) {
          data = std::make_shared<NetParams>(row);
          isNoNetData = false;
          plat::Debug::Log("NetParams: row for app " + std::to_string(appId) + " version " + row.ver);
          if (OnGetWebBack) OnGetWebBack(true);
          return;
        }
      }
      plat::Debug::LogWarning("NetParams: no row for app " + std::to_string(appId) + " version " + appVersion +
                              "; ads follow the defaults");
    }
  } else {
    // The web layer has logged the reason; its text may quote the address, so it is not repeated here.
    plat::Debug::LogWarning("NetParams: download failed; ads follow the defaults");
  }
  data = DefaultRow();
  isNoNetData = true;
  if (OnGetWebBack) OnGetWebBack(success);
}
