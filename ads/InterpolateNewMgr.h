// The cross-promotion table: downloads it once at start (with a few immediate repeats on failure), orders it
// by weight, optionally puts this app's family first, drops the rows that must not be shown in this app, and
// hands each view the rows of its placement.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/InterpolateNew.h"
#include "utils/SingerObject.h"

class InterpolateNewMgr : public SingerObject<InterpolateNewMgr> {
 public:
  using Row = Orv::Extends::InterpolateNew;

  // Placement numbers; views other than these take theirs from their template (the panel defaults to 9).
  enum class PosType : int32_t { All = 0, Parent = 1, MainPage = 2 };
  // Store the build was made for; the first eight agree with the entry's store platform.
  enum class AndroidPlatform : int32_t {
    Google = 0,
    HuaWei = 1,
    Vivo = 2,
    TapTap = 3,
    C360 = 4,
    XiaoMi = 5,
    SamSung = 6,
    MeiZu = 7,
    ALi = 8,
    BaiDu = 9,
    KuAn = 10,
  };
  // The value's name, a segment of the download address; a number outside the list gives its decimal text.
  static std::string PlatformName(AndroidPlatform p);

  // Raised after each table load, failed ones included.
  std::function<void()> onInit;
  // Base address of the maker's web server, ending with "/".
  std::string serverUrl;
  int32_t maxLoadTimes = 5;
  int32_t curLoadTimes = 0;
  int32_t appId = 0;  // this app's number
  bool isSortByGroup = false;
  AndroidPlatform platformAndroid = AndroidPlatform::Google;
  std::vector<Row> appList;
  // The last parsed document.
  std::shared_ptr<InterpolateNewList> ilist;

  void Init(int32_t appId, std::function<void()> onInit, const std::string& serverUrl, AndroidPlatform platform,
            bool isSortByGroup);
  // `resServer` is not read; the address is built from serverUrl.
  void loadNetTable(const std::string& resServer, bool isAutoCall);
  // serverUrl + "table/Android/<platform>/InterpolateNew.txt".
  std::string TableUrl() const;

  // Rows of a placement in table order; pos 0 gives every row.
  std::vector<Row> GetAppList(int32_t pos) const;

  // Handles one download result (the callback of loadNetTable).
  void OnTableResult(bool success, const std::string& error, const std::string& body, const std::string& resServer);

  // Weight order, this app's group first when asked (in reverse order, as the table has always done), and
  // the rows that exclude appId removed.
  static std::vector<Row> OrderAndFilter(std::vector<Row> rows, int32_t appId, bool isSortByGroup);
};
