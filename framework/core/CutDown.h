// Fixed-step countdowns: CutDown, and CutDownBar which also drives a bar and a time text.
#pragma once

#include <functional>
#include <string>

#include "framework/core/GameElement.h"

class CutDown : public GameElement {
  PLAT_COMPONENT(CutDown)
 public:
  std::function<void(CutDown*)> OnTimeEnd;
  float second = 0;
  float curSecond = 0;
  bool isLoop = false;
  bool isStop = true;

  void StartCutDown(float _second, bool _isLoop);
  void Stop() { isStop = true; }
  void Continue() { isStop = false; }

 protected:
  virtual void DoTimeChange() {}
  void DoFixedUpdate() override;
};

enum class CutDownType { Second = 0, MMSS = 1, HHMMSS = 2 };

class CutDownBar : public CutDown {
  PLAT_COMPONENT(CutDownBar)
 public:
  // The bar's fill (time left / full time) and the shown text; bind them to widgets with the setters.
  float bar = 1;
  std::string txt;
  std::function<void(float)> OnBarValue;
  std::function<void(const std::string&)> OnText;
  CutDownType cutDownType = CutDownType::Second;
  std::function<void()> OnTimeChange;

 protected:
  void DoTimeChange() override;
};
