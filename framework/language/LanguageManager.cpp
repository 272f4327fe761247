/*
 * Settles the current language from stored preferences, the device or a text resource, then serves
 * texts from a map built out of the table rows. Both GetTxt forms call Init first, so the first
 * look-up triggers the set-up.
 */
#include "framework/language/LanguageManager.h"

#include "framework/events/EventBroader.h"
#include "framework/language/LanguageChecker.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "utils/UtilsString.h"

namespace {
// A stored language code outside the table (an edited or damaged preference) counts as no choice.
bool KnownLanguage(int code) {
  return code >= static_cast<int>(LanguageType::CN) && code <= static_cast<int>(LanguageType::YD);
}
}  // namespace

void LanguageManager::Init() {
  if (isInit) return;
  // Set before the work below, so that a nested call to Init returns at once.
  isInit = true;
  using plat::PlayerPrefs;
  if (UseSystemLanguage) {
    LanguageChecker& checker = LanguageChecker::inst();
    checker.Init();
    _languageType = checker.lt;
    const int stored = PlayerPrefs::GetInt(LanguageTypeKey, 0);
    // The stored code wins only if changes are allowed, the changed flag is 1 and the code is in
    // range. The flag matters because a missing code reads as 0, which is also CN.
    if (CanChangeWhenUseSystem && PlayerPrefs::GetInt(LanguageChangedKey, 0) == 1 && KnownLanguage(stored))
      _languageType = static_cast<LanguageType>(stored);
  } else {
    const int stored = PlayerPrefs::GetInt(LanguageTypeKey, LanguageSetDefault());
    _languageType = static_cast<LanguageType>(KnownLanguage(stored) ? stored : LanguageSetDefault());
  }
  BuildLanguages(LanguageList::inst().list);
}

void LanguageManager::BuildLanguages(const std::vector<Language>& rows) {
  languages.clear();
  for (const Language& row : rows) languages[row.key] = row;
}

void LanguageManager::languageType(LanguageType type) {
  // The field and the preferences change before listeners run, so a listener that calls GetTxt
  // already gets the new language.
  _languageType = type;
  plat::PlayerPrefs::SetInt(LanguageTypeKey, static_cast<int>(type));
  plat::PlayerPrefs::SetInt(LanguageChangedKey, 1);
  if (OnLanguageChange) OnLanguageChange();
  EventBroader::inst().BroadEvent(OnLanguageChangeKey);
}

std::string LanguageManager::GetTxt(const std::string& key) {
  Init();
  return GetTxt(key, _languageType);
}

std::string LanguageManager::GetTxt(const std::string& key, LanguageType type) {
  Init();
  if (key.empty()) {
    plat::Debug::LogError("string.IsNullOrEmpty (key)");
    return "";
  }
  auto it = languages.find(key);
  // Tested before GetTxtLogic, so the hook is not asked about keys without a row.
  if (it == languages.end()) return key;
  if (GetTxtLogic) return GetTxtLogic(key, type);
  const std::string& text = it->second.Column(type);
  // A row not yet translated into this language shows its English text rather than nothing.
  return text.empty() ? it->second.en : text;
}

const std::vector<std::string>& LanguageManager::GetLanguageTitle() {
  // The titles are read with their own language numbers, not the current language, so a language
  // change does not clear this cache.
  if (!titlesCached_) {
    _languageTitle.clear();
    for (size_t i = 0; i < languageTitle.size(); ++i)
      _languageTitle.push_back(GetTxt(languageTitle[i], static_cast<LanguageType>(i)));
    _languageTitleArr = _languageTitle;
    titlesCached_ = true;
  }
  return _languageTitle;
}

const std::vector<std::string>& LanguageManager::GetLanguageTitleArray() {
  // Called for its side effect of filling the array copy.
  GetLanguageTitle();
  return _languageTitleArr;
}

int LanguageManager::LanguageSetDefault() {
  std::optional<std::string> text = plat::Resources::LoadText("languageSet");
  if (!text) return 0;
  return UtilsString::ToInt(*text);
}
