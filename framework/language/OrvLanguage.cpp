/*
 * Fills one reduced table row from its JSON object, field by field.
 */
#include "framework/language/OrvLanguage.h"

namespace Orv::Language {

void from_json(const JsonData& j, Language& r) {
  UtilsJson::FillField(j, "key", r.key);
  UtilsJson::FillField(j, "cn", r.cn);
  UtilsJson::FillField(j, "en", r.en);
}

}  // namespace Orv::Language
