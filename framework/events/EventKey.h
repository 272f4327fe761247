// Shared event key names; each value equals its name.
#pragma once
#include <string>

// Gives subscribers and announcers one shared spelling for each event key. EventTable matches keys
// as exact text and ignores an announcement without a list, so a misspelled literal would fail
// silently.
class EventKey {
 public:
  inline static const std::string OnMoneyChange = "OnMoneyChange";
  inline static const std::string OnItemCountChange = "OnItemCountChange";
  inline static const std::string OnUseItem = "OnUseItem";
  inline static const std::string CheckTaskCanComplete = "CheckTaskCanComplete";
  inline static const std::string NotifyTaskComplete = "NotifyTaskComplete";
  inline static const std::string OnLanguageChange = "OnLanguageChange";
  inline static const std::string OnFocus = "OnFocus";
  inline static const std::string OnPause = "OnPause";
};
