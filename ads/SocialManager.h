// Leaderboards and achievements of a platform game service; none is connected, so only the log lines remain.
#pragma once

#include <cstdint>
#include <string>

#include "utils/SingerObject.h"

class SocialManager : public SingerObject<SocialManager> {
 public:
  bool GameCenterState = false;
  std::string userInfo;

  void Init() {}
  void OpenLeaderboard() {}
  void OpenAchievenments() {}
  void ReportProgress(const std::string& key, double process) {}
  void ReportLeaderboard(const std::string& key, int64_t score);

  void HandleAuthenticated(bool success);
  void HandleScoreReported(bool success);
  void HandleProgressReported(bool success);
};
