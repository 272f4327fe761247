// Unscaled time: keeps running while the game's time scale is 0 (pauses, slow motion).
#pragma once
#include "platform/Engine.h"

class RealTime {
 public:
  // Seconds since the engine started.
  static float time() { return plat::Time::unscaledTime(); }
  // Duration of the last frame.
  static float deltaTime() { return plat::Time::unscaledDeltaTime(); }
};
