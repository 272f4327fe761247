// The vibration switch and one short vibration of the device when it is on.
#pragma once
#include <string>

#include "utils/SingerObject.h"

class ShakeManager : public SingerObject<ShakeManager> {
 public:
  inline static const std::string KeySuffix = "_IsOpenShake";
  static std::string Key();
  // Length of one vibration.
  static constexpr int ShakeMilliseconds = 100;

  bool isOpenShake = true;

  void Init();
  bool IsOpenShake() const { return isOpenShake; }
  void IsOpenShake(bool open);
  void Shake();
};
