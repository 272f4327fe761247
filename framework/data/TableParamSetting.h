// The shipped parameter table "Resources/table/paramSetting": typed rows by their top-level member name.
#pragma once
#include <memory>
#include <string>

#include "framework/data/CgDataBase.h"
#include "framework/data/ParamSettingData.h"

class TableParamSetting : public CgDataBase {
 public:
  inline static const std::string XLXS_NAME = "paramSetting";
  inline static const std::string TABLE_PATH = "Resources/table/";

  // Created, and loaded, on first use.
  static TableParamSetting& Inst();

  // Rows by top-level member name (not by "str_Key"), in document order; the first of a name wins.
  nlohmann::ordered_map<std::string, ParamSettingData> allDataCsBases;

  // The row under key, or nullptr.
  const ParamSettingData* GetDataCs(const std::string& key) const;
  const nlohmann::ordered_map<std::string, ParamSettingData>& AllDataCsBases() const { return allDataCsBases; }

  void InitStart() override;
  void AddToDoOther(const std::string& key, const JsonData& node) override;
  // Drops the raw map so only the typed rows stay in memory.
  void InitEnd() override;
  // Always nullptr: the raw nodes are not kept.
  const JsonData* GetData(const std::string& key) override { return nullptr; }

  TableParamSetting();
};
