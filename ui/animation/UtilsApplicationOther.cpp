/*
 * Turns screen sleep off and later puts the earlier timeout back, through a getter and setter that
 * can be replaced. Without them, reads and writes share one held value.
 */
#include "ui/animation/UtilsApplicationOther.h"

int UtilsApplicationOther::currentSleepTime = UtilsApplicationOther::kNothingSaved;

namespace {
int& HeldTimeout() {
  static int v = UtilsApplicationOther::SystemSetting;
  return v;
}
}  // namespace

std::function<int()>& UtilsApplicationOther::SleepTimeoutGetter() {
  static std::function<int()> f;
  return f;
}

std::function<void(int)>& UtilsApplicationOther::SleepTimeoutSetter() {
  static std::function<void(int)> f;
  return f;
}

int UtilsApplicationOther::SleepTimeout() {
  // Getter and setter are tested separately, so install them as a pair; otherwise reads and writes
  // go to different places.
  auto& get = SleepTimeoutGetter();
  return get ? get() : HeldTimeout();
}

void UtilsApplicationOther::SleepTimeout(int seconds) {
  auto& set = SleepTimeoutSetter();
  if (set)
    set(seconds);
  else
    HeldTimeout() = seconds;
}

void UtilsApplicationOther::ScreenNeverSleep() {
  // Saving again on a second call would store NeverSleep and lose the earlier timeout.
  if (currentSleepTime == kNothingSaved) currentSleepTime = SleepTimeout();
  SleepTimeout(NeverSleep);
}

void UtilsApplicationOther::ResetScreenSleep() {
  if (currentSleepTime == kNothingSaved) return;
  SleepTimeout(currentSleepTime);
}
