// Keeps the screen awake during play and restores the device's own sleep timeout afterwards.
#pragma once

#include <functional>

class UtilsApplicationOther {
 public:
  // Screen sleep timeout values, in seconds when positive.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  // The saved timeout; kNothingSaved until ScreenNeverSleep first runs, and kept after restoring.
  static constexpr int kNothingSaved = -10;
  static int currentSleepTime;

  // Saves the current timeout (only when none is saved yet) and turns screen sleep off.
  static void ScreenNeverSleep();
  // Restores the saved timeout; nothing when none was saved.
  static void ResetScreenSleep();

  // Where the device's timeout is read and written. By default a value held here (SystemSetting at start);
  // the platform layer replaces both when it can switch the screen saver.
  static std::function<int()>& SleepTimeoutGetter();
  static std::function<void(int)>& SleepTimeoutSetter();
  static int SleepTimeout();
  static void SleepTimeout(int seconds);
};
