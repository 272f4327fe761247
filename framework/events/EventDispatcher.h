// Broadcaster for game events (money, cross-promotion banner); its table is separate from EventBroader's.
#pragma once
#include "framework/events/EventTable.h"
#include "utils/SingerObject.h"

class EventDispatcher : public EventTable, public SingerObject<EventDispatcher> {
 public:
  // Calls every callback registered under key with param.
  void DispatchEvent(const std::string& key, const std::any& param = {}) { Announce(key, param); }
};
