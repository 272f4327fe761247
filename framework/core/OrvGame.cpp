/*
 * Moves a game through its statuses and announces each change. A transition sets the status first,
 * then calls the subclass hook, then the public callback, so both already see the new status.
 * StartGame, Stop and Continue ignore calls from the wrong status, while Over and RestartGame act
 * from any.
 */
#include "framework/core/OrvGame.h"

#include "utils/UtilsTime.h"

namespace {
void Raise(const std::function<void()>& f) {
  if (f) f();
}
}  // namespace

void OrvGame::StartGame() {
  if (status != GameStatus::UnStart && status != GameStatus::Over) return;
  status = GameStatus::Gaming;
  gameStartTime = UtilsTime::GetNowSecond();
  score = 0;
  money = 0;
  DoStartGame();
  Raise(OnStart);
  SendStatistics(AnalyticsManager::AnalyticsType::GameTimes, 1);
}

void OrvGame::Stop() {
  if (status != GameStatus::Gaming) return;
  status = GameStatus::Stop;
  DoStop();
  Raise(OnStop);
  SendStatistics(AnalyticsManager::AnalyticsType::StopTimes, 1);
}

void OrvGame::Continue() {
  if (status != GameStatus::Stop) return;
  status = GameStatus::Gaming;
  DoConinue();
  Raise(OnContinue);
}

void OrvGame::Over() {
  status = GameStatus::Over;
  DoOver();
  Raise(OnOver);
}

void OrvGame::RestartGame() {
  // UnStart comes first because StartGame refuses a game that is Gaming or in Stop.
  status = GameStatus::UnStart;
  DoResetGame();
  Raise(OnReset);
  StartGame();
}

void OrvGame::AddScore(int n) {
  score += n;
  if (OnScoreChange) OnScoreChange(n);
}

void OrvGame::AddMoney(int n) {
  money += n;
  if (OnMoneyChange) OnMoneyChange(n);
}

void OrvGame::SendStatistics(AnalyticsManager::AnalyticsType type, int value) {
  AnalyticsManager::inst().SendAnalytics(type, value);
}

void OrvGame::Update() {
  if (isGaming()) DoUpdate();
}

void OrvGame::FixedUpdate() {
  if (isGaming()) DoFixedUpdate();
}
