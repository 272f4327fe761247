// Developer settings from the settings file "Resources/setup.txt" in the installation data folder, and the
// tunable values of the shipped parameter table. On a phone the settings file is not found there and every
// setting keeps its default.
#pragma once
#include <string>
#include <vector>

#include "utils/SingerObject.h"

class SettingManager : public SingerObject<SettingManager> {
 public:
  static constexpr int SE_TOGGLE = 1;
  static constexpr int BGM_TOGGLE = 2;
  inline static const std::string LANGUAGE_SET = "LANGUAGE_SET";
  inline static const std::string BGM_SELECTE = "BGM_SELECTE";
  static constexpr int DEBUG_FPS_SWITCH = 1;
  // The address list used when the settings file names none (a local development server).
  inline static std::string DefaultIp = "192.168.1.100";
  // The settings file: the installation data folder joined with "Resources/setup.txt".
  static std::string SAVE_PATH();

  int gameChangeStatus = 0;
  bool IsLocal = false;
  bool IsDebug = false;
  std::string ResUpdateURL;
  std::vector<std::string> IpList;
  int Ipset = 0;
  std::string IP;
  int LogoCount = 0;
  int debugStatus = 0;

  // Reads the stored switches and the settings file (missing members keep their defaults).
  void Init();
  bool IsOpenFps() const { return IsDebug && (debugStatus & DEBUG_FPS_SWITCH) == DEBUG_FPS_SWITCH; }

  // Value of the row paramKey of the shipped parameter table ("Life", "Tool_Times"); 0 when it is missing.
  static int GetSettingParamValue(const std::string& paramKey);
};
