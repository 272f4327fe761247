/*
 * Fills a level name row from the JSON members matching its fields.
 */
#include "framework/data/LvlNamesList.h"

void from_json(const JsonData& j, LvlNames& r) {
  UtilsJson::FillField(j, "id", r.id);
  UtilsJson::FillField(j, "cn", r.cn);
  UtilsJson::FillField(j, "hant", r.hant);
  UtilsJson::FillField(j, "en", r.en);
}
