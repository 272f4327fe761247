/*
 * Counts down in fixed steps. Each step first reports the time through DoTimeChange, then
 * subtracts, and OnTimeEnd fires when the time is used up, once per round if looping.
 */
#include "framework/core/CutDown.h"

#include "platform/Engine.h"
#include "utils/UtilsTime.h"

void CutDown::StartCutDown(float _second, bool _isLoop) {
  second = _second;
  curSecond = _second;
  isLoop = _isLoop;
  isStop = false;
}

void CutDown::DoFixedUpdate() {
  if (isStop) return;
  if (curSecond <= 0) {
    isStop = true;
    return;
  }
  DoTimeChange();
  curSecond -= plat::Time::fixedDeltaTime();
  // The next state is set before OnTimeEnd, so a StartCutDown or Stop made by the callback holds.
  if (curSecond <= 0) {
    if (isLoop)
      curSecond = second;
    else
      isStop = true;
    if (OnTimeEnd) OnTimeEnd(this);
  }
}

void CutDownBar::DoTimeChange() {
  bar = second > 0 ? curSecond / second : 0;
  if (OnBarValue) OnBarValue(bar);
  // Rounds up for display: 2.4 left shows 3 and 0.3 left shows 1.
  int64_t shown = static_cast<int64_t>(curSecond) + 1;
  switch (cutDownType) {
    case CutDownType::Second: txt = std::to_string(shown); break;
    case CutDownType::MMSS: txt = UtilsTime::GetMMSSString(shown); break;
    case CutDownType::HHMMSS: txt = UtilsTime::GetHHMMSSString(shown); break;
  }
  if (OnText) OnText(txt);
  if (OnTimeChange) OnTimeChange();
}
