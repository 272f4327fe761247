// One row of the remote parameter table: the ad switches and extension text for one app and version.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/JsonData.h"
#include "framework/data/UtilsJson.h"

struct NetParams {
  int32_t id = 0;            // application number the row applies to
  std::string name;          // label; not read
  int32_t isShowInter = 0;   // interstitials allowed when non-zero
  int32_t isShowBanner = 0;  // banners allowed only when exactly 1
  int32_t isShowVideo = 0;   // rewarded videos allowed when non-zero
  int32_t isShowSelfAd = 0;  // carried; not read
  int32_t isParentCtrl = 0;  // carried; not read
  std::string ver;           // application version; "0" matches every version
  std::string ext;           // extension text handed to the listener
};

// Members matched to fields by name; a missing or mistyped member keeps the field's default.
inline void from_json(const JsonData& j, NetParams& r) {
  UtilsJson::FillField(j, "id", r.id);
  UtilsJson::FillField(j, "name", r.name);
  UtilsJson::FillField(j, "isShowInter", r.isShowInter);
  UtilsJson::FillField(j, "isShowBanner", r.isShowBanner);
  UtilsJson::FillField(j, "isShowVideo", r.isShowVideo);
  UtilsJson::FillField(j, "isShowSelfAd", r.isShowSelfAd);
  UtilsJson::FillField(j, "isParentCtrl", r.isParentCtrl);
  UtilsJson::FillField(j, "ver", r.ver);
  UtilsJson::FillField(j, "ext", r.ext);
}
