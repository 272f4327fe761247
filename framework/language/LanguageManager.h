// The current language and the text look-up by key. The language is chosen once, at start: the player's
// own earlier choice when there is one, else the device's language. A change is stored and announced on
// EventBroader under OnLanguageChangeKey so that screens re-read their texts.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/language/Language.h"
#include "framework/language/LanguageType.h"
#include "utils/SingerObject.h"

class LanguageManager : public SingerObject<LanguageManager> {
 public:
  inline static const std::string OnLanguageChangeKey = "OnLanguageChange";
  // Preference keys (not prefixed with the product name).
  inline static const std::string LanguageTypeKey = "_languageType";
  inline static const std::string LanguageChangedKey = "_language_changeed";
  // Keys of the language titles.
  inline static const std::vector<std::string> languageTitle = {"English", "CN", "HANT"};

  // When set, replaces the table column look-up for keys that have a row.
  std::function<std::string(const std::string& key, LanguageType type)> GetTxtLogic;
  // Raised on a change, before the announcement.
  std::function<void()> OnLanguageChange;

  // The table by key; a later row with the same key replaces an earlier one.
  std::unordered_map<std::string, Language> languages;
  bool isInit = false;
  // Choose from the device language at start.
  bool UseSystemLanguage = true;
  // With UseSystemLanguage: a language the player chose wins over the device's.
  bool CanChangeWhenUseSystem = true;

  // Chooses the language and builds `languages` from the shipped table (once).
  void Init();
  // Rebuilds `languages` from rows (Init uses the shipped table).
  void BuildLanguages(const std::vector<Language>& rows);

  LanguageType languageType() const { return _languageType; }
  // Stores the language, marks it as the player's choice, raises OnLanguageChange and announces the change.
  void languageType(LanguageType type);

  // Text of key in the current language, or in `type`. The key itself when it has no row; "" (and an
  // error in the log) for an empty key. A row with an empty column falls back to its English text.
  std::string GetTxt(const std::string& key);
  std::string GetTxt(const std::string& key, LanguageType type);

  // The texts of `languageTitle`, the i-th in language number i; cached after the first call.
  const std::vector<std::string>& GetLanguageTitle();
  const std::vector<std::string>& GetLanguageTitleArray();

  // The integer in the text resource "languageSet", 0 when it is missing or not a number.
  static int LanguageSetDefault();

 private:
  LanguageType _languageType = LanguageType::CN;
  std::vector<std::string> _languageTitle;
  std::vector<std::string> _languageTitleArr;
  bool titlesCached_ = false;
};
