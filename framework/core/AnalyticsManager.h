// Statistics hook of the game core; records nothing.
#pragma once

#include "utils/SingerObject.h"

class AnalyticsManager : public SingerObject<AnalyticsManager> {
 public:
  enum class AnalyticsType {
    Install = 0,
    EnterApp = 1,
    ClickBanner = 2,
    ClickVideo = 3,
    Score = 4,
    GameTime = 5,
    GameTimes = 6,
    StopTimes = 7
  };
  void SendAnalytics(AnalyticsType type, int value) {}
};
