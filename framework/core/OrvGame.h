// The game status machine: UnStart, Gaming, Stop, Over, with score and money of the current game.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/AnalyticsManager.h"
#include "platform/Scene.h"

enum class GameStatus { UnStart = 0, Gaming = 1, Stop = 2, Over = 3 };

// Subclasses put their rules in the Do hooks, while outside code listens through the On callbacks
// and drives the game with the public methods. DoUpdate and DoFixedUpdate run only while Gaming.
class OrvGame : public plat::Component {
  PLAT_COMPONENT(OrvGame)
 public:
  std::function<void()> OnStop, OnStart, OnContinue, OnOver, OnReset;
  // Taken from UtilsTime::GetNowSecond at each StartGame; Continue leaves it alone, so time spent
  // in Stop is not taken out.
  int64_t gameStartTime = 0;
  GameStatus status = GameStatus::UnStart;
  // Both receive the amount added, not the new total; StartGame zeroes score and money without
  // calling them.
  std::function<void(int)> OnScoreChange, OnMoneyChange;
  int score = 0;
  int money = 0;

  void Init() { DoInit(); }
  void StartGame();
  void Stop();
  void Continue();
  void Over();
  void RestartGame();
  void AddScore(int n);
  void AddMoney(int n);
  bool isStop() const { return status == GameStatus::Stop; }
  bool isGaming() const { return status == GameStatus::Gaming; }
  void SendStatistics(AnalyticsManager::AnalyticsType type, int value);

 protected:
  virtual void DoInit() {}
  virtual void DoOver() {}
  virtual void DoResetGame() {}
  virtual void DoStartGame() {}
  virtual void DoConinue() {}
  virtual void DoStop() {}
  virtual void DoUpdate() {}
  virtual void DoFixedUpdate() {}
  void Update() override;
  void FixedUpdate() override;
};
