// The night-mode switch. Read from the preferences on first access; a change is stored, passed to
// OnSwitch and announced on EventBroader under OnSwitchEventKey with the new value (a bool).
#pragma once
#include <functional>
#include <string>

#include "utils/SingerObject.h"

class NightModeMgr : public SingerObject<NightModeMgr> {
 public:
  inline static const std::string OnSwitchEventKey = "OnSwitchEventKey";
  inline static const std::string KeySuffix = "_IsOpenNight";
  static std::string Key();

  bool _isOpen = false;
  bool isInit = false;
  std::function<void(bool)> OnSwitch;

  // Reads the stored switch (once).
  void Init();
  bool IsOpen();
  void IsOpen(bool open);
};
