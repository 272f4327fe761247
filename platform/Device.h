// Device services that a phone offers and a desktop does not: vibration is logged and counted, so the
// game's calls can be checked in tests and seen in the log of a headless run.
#pragma once

namespace plat {

class Device {
 public:
  // One vibration of `milliseconds`; logged as "vibrate <ms> ms".
  static void Vibrate(int milliseconds);
  // Vibrations requested since start (or since ResetVibrateCount).
  static int VibrateCount();
  // Length of the last vibration requested; 0 when there was none.
  static int LastVibrateMilliseconds();
  static void ResetVibrateCount();
};

}  // namespace plat
