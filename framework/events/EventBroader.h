// Broadcaster for changes of app-wide state (language, night mode); its table is its own.
#pragma once
#include "framework/events/EventTable.h"
#include "utils/SingerObject.h"

class EventBroader : public EventTable, public SingerObject<EventBroader> {
 public:
  // Calls every callback registered under key with param.
  void BroadEvent(const std::string& key, const std::any& param = {}) { Announce(key, param); }
};
