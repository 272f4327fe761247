// The game screen's clock: counts fixed steps up (or down to a length), with a callback per whole second.
#pragma once

#include <functional>

#include "framework/core/GameElement.h"

class CutDown2 : public GameElement {
  PLAT_COMPONENT(CutDown2)
 public:
  using Callback = std::function<void(CutDown2*)>;

  bool IsLoop = false;
  bool iStop = true;
  Callback heartBeat;        // every fixed step while running
  Callback oneSeceondEvent;  // once per whole second of running time
  float allTime = 0;         // 0 or less: count up without end
  float currentTime = 0;
  Callback completedEvent;  // when currentTime reaches allTime
  // While it returns true the clock holds still without being stopped (its owner's board is covered).
  std::function<bool()> hold;

  // The most recently created timer.
  static CutDown2* inst();

  int CurrentTime() const { return static_cast<int>(currentTime); }

  void start(float allTime);
  void stop() { iStop = true; }
  void continues() { iStop = false; }
  void reset();

 protected:
  void Awake() override;
  void DoFixedUpdate() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  // Whole second last announced, so float rounding late in a long game cannot announce one twice.
  long lastSecond_ = -1;
};
