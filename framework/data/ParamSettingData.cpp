/*
 * Converts a record of key, number and description to one JSON object and back, using the same
 * three member names in both directions.
 */
#include "framework/data/ParamSettingData.h"

#include "framework/data/UtilsJson.h"

std::string ParamSettingData::ToJson() const {
  return "{\"Key\":\"" + Key + "\",\"Value\":" + std::to_string(Value) + ",\"Des\":\"" + Des + "\"}";
}

void ParamSettingData::LoadFromJson(const JsonData& node) {
  Key = UtilsJson::GetStringFromKey(node, "Key", "", true);
  Value = UtilsJson::GetIntFromKey(node, "Value", 0, true);
  Des = UtilsJson::GetStringFromKey(node, "Des", "", true);
}
