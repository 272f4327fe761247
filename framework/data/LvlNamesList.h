// Level names in three languages, "table/LvlNames" (shipped for games that name their levels).
#pragma once
#include <string>

#include "framework/data/StaticListTable.h"

class LvlNames {
 public:
  int id = 0;
  std::string cn;
  std::string hant;
  std::string en;
};
void from_json(const JsonData& j, LvlNames& row);

class LvlNamesList : public StaticListTable<LvlNamesList, LvlNames> {
 public:
  static constexpr const char* kResource = "table/LvlNames";
};
