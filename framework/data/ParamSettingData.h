// One row of the shipped parameter table: a key, an integer value and a description.
#pragma once
#include <string>

#include "framework/data/CgJson.h"

class ParamSettingData : public CgJson {
 public:
  std::string Key;
  int Value = 0;
  std::string Des;

  // {"Key":"<Key>","Value":<Value>,"Des":"<Des>"}, joined from pieces without escaping.
  std::string ToJson() const override;
  // Reads "Key", "Value", "Des" (defaults "", 0, "").
  void LoadFromJson(const JsonData& node) override;
  ParamSettingData Clone() const { return *this; }
};
