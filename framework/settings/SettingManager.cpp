/*
 * Loads developer settings from a JSON file and a stored status from the preferences, with a
 * default for each value. GetSettingParamValue is separate: it reads the parameter table and does
 * not depend on Init.
 */
#include "framework/settings/SettingManager.h"

#include "framework/data/FromJson.h"
#include "framework/data/TableParamSetting.h"
#include "framework/data/UtilsJson.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"

std::string SettingManager::SAVE_PATH() { return FromJson::InstallDataPath() + "/Resources/setup.txt"; }

void SettingManager::Init() {
  const std::string product = plat::Application::productName();
  gameChangeStatus = plat::PlayerPrefs::GetInt("gameChangeStatus" + product, 3);

  const JsonData doc = FromJson::LoadAsJsonData(SAVE_PATH());
  IsLocal = UtilsJson::GetIntFromKey(doc, "local", 0) == 1;
  IsDebug = UtilsJson::GetIntFromKey(doc, "debug", 0) == 1;
  ResUpdateURL = UtilsJson::GetStringFromKey(doc, "res_url", "");
  IpList = UtilsJson::GetSameKeyStringFromKeys(doc, "ip_list", std::vector<std::string>{DefaultIp});
  // The file counts addresses from 1 and Ipset from 0, so ip_set 2 gives index 1, while 0 or less
  // gives index 0. With a single address and ip_set 3, Ipset is 2 and IP is that one address.
  const int ipSet = UtilsJson::GetIntFromKey(doc, "ip_set", 1);
  Ipset = ipSet <= 0 ? 0 : ipSet - 1;
  // Ipset keeps the unclamped index; IP falls back to the last address.
  IP = Ipset < static_cast<int>(IpList.size()) ? IpList[Ipset] : (IpList.empty() ? "" : IpList.back());
  LogoCount = UtilsJson::GetIntFromKey(doc, "logo_count", 5);
  debugStatus = UtilsJson::GetIntFromKey(doc, "debug_status", 0);

  (void)plat::PlayerPrefs::GetInt(LANGUAGE_SET + product, -1);  // read for parity with older builds; unused
}

int SettingManager::GetSettingParamValue(const std::string& paramKey) {
  const ParamSettingData* row = TableParamSetting::Inst().GetDataCs(paramKey);
  return row ? row->Value : 0;
}
