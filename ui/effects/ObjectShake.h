// Shakes a scene object around its position: a random offset every few frames, a set number of times.
#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class ObjectShake : public plat::Component {
  PLAT_COMPONENT(ObjectShake)
 public:
  std::function<void(plat::GameObject*)> OnShakeEnd;
  bool isShake = false;
  plat::Vec3 defaultPos{};  // world position remembered by Shake
  int ShakeTimes = 6;
  int currentTime = 0;
  int perZhen = 3;  // frames waited between moves
  int currentZhen = 0;
  float shakeRange = 1;

  void Shake();
  void Shake(int times, int framesBetween, float range);
  // Ends a shake: back at the remembered position at once, then OnShakeEnd. Nothing when not shaking.
  void Stop();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  // After every per-frame update, so the shake is the last word on the position in a frame.
  void LateUpdate() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
