/*
 * Turns the rows of the parameter table into typed records that callers look up by member name.
 * The constructor hands the path to SetPath, and three overrides then clear the typed map, add one
 * row and drop the raw map.
 */
#include "framework/data/TableParamSetting.h"

#include "framework/data/UtilsJson.h"

TableParamSetting& TableParamSetting::Inst() {
  static TableParamSetting* inst = new TableParamSetting();  // lives for the process
  return *inst;
}

TableParamSetting::TableParamSetting() { SetPath(TABLE_PATH + XLXS_NAME, true); }

// The pointer aims into vector-backed storage, so adding or clearing rows invalidates it.
const ParamSettingData* TableParamSetting::GetDataCs(const std::string& key) const {
  auto it = allDataCsBases.find(key);
  return it == allDataCsBases.end() ? nullptr : &it->second;
}

void TableParamSetting::InitStart() { allDataCsBases.clear(); }

void TableParamSetting::AddToDoOther(const std::string& key, const JsonData& node) {
  if (allDataCsBases.find(key) != allDataCsBases.end()) return;
  ParamSettingData row;
  row.Key = UtilsJson::GetStringFromKey(node, "str_Key", "", true);
  row.Value = UtilsJson::GetIntFromKey(node, "int_Value", 0, true);
  row.Des = UtilsJson::GetStringFromKey(node, "str_Des", "", true);
  allDataCsBases.emplace(std::string(key), std::move(row));
}

void TableParamSetting::InitEnd() { ClearAllDatas(); }
