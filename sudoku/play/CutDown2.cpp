/*
 * Runs a clock on the fixed update, with callbacks per tick, per whole second and on reaching a
 * set length. start arms it, and while it is neither stopped nor held DoFixedUpdate adds one step
 * per tick. At the length it either starts again from zero or stops and drops its callbacks.
 */
#include "sudoku/play/CutDown2.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Template.h"

namespace {
plat::Ref<CutDown2>& Latest() {
  static plat::Ref<CutDown2> r;
  return r;
}
}  // namespace

CutDown2* CutDown2::inst() { return Latest().get(); }

void CutDown2::Awake() {
  IsLoop = false;
  Latest().Reset(this);
  iStop = true;
  currentTime = 0;
}

void CutDown2::start(float t) {
  allTime = t;
  currentTime = 0;
  lastSecond_ = -1;
  iStop = false;
}

void CutDown2::reset() {
  iStop = true;
  currentTime = 0;
  lastSecond_ = -1;
}

void CutDown2::DoFixedUpdate() {
  // A stopped or held tick changes nothing and skips heartBeat too, so the count resumes from the
  // same currentTime.
  if (iStop || (hold && hold())) return;
  const float step = plat::Time::fixedDeltaTime();
  if (heartBeat) heartBeat(this);
  // The length is tested before a step is added, so completion comes one tick after currentTime
  // reaches allTime.
  if (allTime > 0 && currentTime >= allTime) {
    currentTime = allTime;
    if (completedEvent) {
      Callback cb = completedEvent;  // the callback may set a new one
      cb(inst());
    }
    if (IsLoop) {
      currentTime = 0;
      lastSecond_ = -1;
    } else {
      iStop = true;
      completedEvent = nullptr;
      oneSeceondEvent = nullptr;
    }
  } else {
    currentTime += step;
  }
  const float whole = std::floor(currentTime);
  const float frac = currentTime - whole;
  // With a step of 0.02, the tick reaching 1.01 has a fraction of 0.01 and announces second 1; at
  // 1.03 the fraction is too large.
  if (frac < step && static_cast<long>(whole) != lastSecond_ && oneSeceondEvent) {
    lastSecond_ = static_cast<long>(whole);
    Callback cb = oneSeceondEvent;
    cb(inst());
  }
}

void CutDown2::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>&) {
  // A clone starts without callbacks, so it cannot call into the owner of the clock it was copied
  // from; its own owner must set them.
  heartBeat = oneSeceondEvent = completedEvent = nullptr;
  hold = nullptr;
}

PLAT_REGISTER_COMPONENT(CutDown2);
