// The shipped language table "table/Language": one row per key, one column per language.
#pragma once
#include <string>

#include "framework/data/StaticListTable.h"
#include "framework/language/LanguageType.h"

class Language {
 public:
  std::string key;
  std::string en;  // English, and every language without a column of its own
  std::string HANT;
  std::string cn;
  std::string JPN, KOR, HL, RUS, ALB, FLB, YN, PTY, YD;

  // The column for a language ("en" for EN and any value without a column).
  const std::string& Column(LanguageType type) const;
};
void from_json(const JsonData& j, Language& row);

class LanguageList : public StaticListTable<LanguageList, Language> {
 public:
  static constexpr const char* kResource = "table/Language";
};
