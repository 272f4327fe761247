// The remote parameter table: downloads it once at start and holds the row for this app and version, which
// switches each ad kind on or off and carries the extension text for the mini-game catalogue.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/NetParams.h"
#include "utils/SingerObject.h"

class NetParamsExtends : public SingerObject<NetParamsExtends> {
 public:
  // Same numbering as the entry's store platform; the name is a segment of the download address.
  enum class AndroidPlatform : int32_t {
    Google = 0,
    HuaWei = 1,
    Vivo = 2,
    TapTap = 3,
    C360 = 4,
    XiaoMi = 5,
    SamSung = 6,
    MeiZu = 7,
  };
  // The value's name; a number outside the list gives its decimal text.
  static std::string PlatformName(AndroidPlatform p);

  // The current row; absent until Init, all zeros (every ad off) while the download runs.
  std::shared_ptr<NetParams> data;
  // True while `data` holds defaults rather than a downloaded row.
  bool isNoNetData = true;
  // Base address of the maker's web server, ending with "/" (from the web request settings).
  std::string serverUrl;
  int32_t appId = 3;
  // Raised with the download's result once the table has been handled.
  std::function<void(bool)> OnGetWebBack;
  AndroidPlatform platformAndroid = AndroidPlatform::Google;
  int32_t maxLoadTimes = 5;  // kept and counted; no retry uses them
  int32_t curLoadTimes = 0;
  // The application's version text that rows are matched against.
  std::string appVersion;

  NetParamsExtends();

  void Init(int32_t appID, AndroidPlatform androidPlatform);
  void Init(AndroidPlatform androidPlatform);
  // `resServer` is ignored; the address is built from `serverUrl`.
  void loadNetTable(const std::string& resServer, bool isAutoCall);
  // The copy of the table shipped with the game, read instead of a download when serverUrl is empty.
  inline static const std::string ShippedTable = "table/NetParams";
  // serverUrl + "table/Android/<platform>/NetParams.txt".
  std::string TableUrl() const;

  // Handles the download's result (the callback of loadNetTable).
  void OnTableResult(bool success, const std::string& error, const std::string& body);

  // The row taken when the table cannot be used: interstitials, banners and videos allowed.
  static std::shared_ptr<NetParams> DefaultRow();
};
