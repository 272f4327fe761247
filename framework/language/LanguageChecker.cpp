/*
 * Maps the device's language onto a column of the language table, unless the GetLanguageType hook
 * supplies the answer. LanguageManager::Init runs Init and then reads lt.
 */
#include "framework/language/LanguageChecker.h"

void LanguageChecker::Init() {
  // The hook has to be set before Init runs, because lt is only a stored result.
  lt = GetLanguageType ? GetLanguageType() : FromSystemLanguage(plat::DeviceLanguage::systemLanguage());
}

LanguageType LanguageChecker::FromSystemLanguage(plat::SystemLanguage language) {
  using plat::SystemLanguage;
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return LanguageType::CN;
    case SystemLanguage::ChineseTraditional: return LanguageType::HANT;
    case SystemLanguage::Japanese: return LanguageType::JPN;
    case SystemLanguage::Korean: return LanguageType::KOR;
    case SystemLanguage::Dutch: return LanguageType::HL;
    case SystemLanguage::Russian: return LanguageType::RUS;
    case SystemLanguage::Arabic: return LanguageType::ALB;
    case SystemLanguage::Vietnamese: return LanguageType::YN;
    case SystemLanguage::Portuguese: return LanguageType::PTY;
    default: return LanguageType::EN;
  }
}
