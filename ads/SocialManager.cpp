/*
 * Logs leaderboard and achievement results; nothing is sent from here.
 */
#include "ads/SocialManager.h"

#include "platform/Log.h"

namespace {
const char* Text(bool b) { return b ? "True" : "False"; }
}  // namespace

// The key is ignored; just the score reaches the log.
void SocialManager::ReportLeaderboard(const std::string&, int64_t score) {
  plat::Debug::Log("发送排行榜:" + std::to_string(score));
}

void SocialManager::HandleAuthenticated(bool success) {
  // Holds the latest result, so a later failure clears an earlier success. The other handlers
  // leave it unchanged.
  GameCenterState = success;
  plat::Debug::Log(std::string("初始化GameCenter: success=") + Text(success));
}

void SocialManager::HandleScoreReported(bool success) {
  plat::Debug::Log(std::string("上传排行榜得分: success=") + Text(success));
}

void SocialManager::HandleProgressReported(bool success) {
  plat::Debug::Log(std::string("设置玩家成就: success=") + Text(success));
}
