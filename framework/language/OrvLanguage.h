// A reduced form of the language table with three languages, read from the same resource. Kept for games
// built on the framework that only ship Chinese and English; this game uses LanguageList.
#pragma once
#include <string>

#include "framework/data/StaticListTable.h"

namespace Orv::Language {

enum class LanguageType : int32_t { CN = 0, EN = 1, HANT = 2 };

class Language {
 public:
  std::string key;
  std::string cn;
  std::string en;
};
void from_json(const JsonData& j, Language& row);

class LanguageList : public StaticListTable<LanguageList, Language> {
 public:
  static constexpr const char* kResource = "table/Language";
};

}  // namespace Orv::Language
