// The older promotion table shipped as "table/Interpolate": one row per promoted app, for the animated
// promotion button.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/JsonData.h"
#include "framework/data/StaticListTable.h"
#include "framework/data/UtilsJson.h"

struct Interpolate {
  int32_t id = 0;  // names the app's animation frames ("Sprite/<id>/0")
  std::string web;
  std::string cn;
  std::string web_and;  // web address of the store page
  std::string en;
  std::string hant;
};

inline void from_json(const JsonData& j, Interpolate& r) {
  UtilsJson::FillField(j, "id", r.id);
  UtilsJson::FillField(j, "web", r.web);
  UtilsJson::FillField(j, "cn", r.cn);
  UtilsJson::FillField(j, "web_and", r.web_and);
  UtilsJson::FillField(j, "en", r.en);
  UtilsJson::FillField(j, "hant", r.hant);
}

class InterpolateList : public StaticListTable<InterpolateList, Interpolate> {
 public:
  static constexpr const char* kResource = "table/Interpolate";
};
