/*
 * Fills one row of translated texts from JSON and picks the text for a language. Column returns a
 * reference into the row, so it is valid only while the row lives.
 */
#include "framework/language/Language.h"

const std::string& Language::Column(LanguageType type) const {
  switch (type) {
    case LanguageType::CN: return cn;
    case LanguageType::JPN: return JPN;
    case LanguageType::KOR: return KOR;
    case LanguageType::HL: return HL;
    case LanguageType::HANT: return HANT;
    case LanguageType::RUS: return RUS;
    case LanguageType::ALB: return ALB;
    case LanguageType::FLB: return FLB;
    case LanguageType::YN: return YN;
    case LanguageType::PTY: return PTY;
    case LanguageType::YD: return YD;
    // English leaves the switch and shares the final return with any value not listed.
    case LanguageType::EN: break;
  }
  return en;
}

// Member names are matched with their exact case: "en" and "cn" are lower case, the other
// languages upper case.
void from_json(const JsonData& j, Language& r) {
  UtilsJson::FillField(j, "key", r.key);
  UtilsJson::FillField(j, "en", r.en);
  UtilsJson::FillField(j, "HANT", r.HANT);
  UtilsJson::FillField(j, "cn", r.cn);
  UtilsJson::FillField(j, "JPN", r.JPN);
  UtilsJson::FillField(j, "KOR", r.KOR);
  UtilsJson::FillField(j, "HL", r.HL);
  UtilsJson::FillField(j, "RUS", r.RUS);
  UtilsJson::FillField(j, "ALB", r.ALB);
  UtilsJson::FillField(j, "FLB", r.FLB);
  UtilsJson::FillField(j, "YN", r.YN);
  UtilsJson::FillField(j, "PTY", r.PTY);
  UtilsJson::FillField(j, "YD", r.YD);
}
