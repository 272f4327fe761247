/*
 * Jitters an object about a remembered world position and puts it back at the end. Shake resets
 * the counters, LateUpdate waits, moves and counts, and Stop restores the position and raises
 * OnShakeEnd.
 */
#include "ui/effects/ObjectShake.h"

#include "platform/Random.h"
#include "platform/ui/Template.h"

PLAT_REGISTER_COMPONENT(ObjectShake);

void ObjectShake::Shake() {
  // A shake already running keeps its remembered position, so the object cannot drift by re-shaking.
  if (!isShake) defaultPos = transform().position();
  currentTime = 0;
  currentZhen = 0;
  isShake = true;
}

void ObjectShake::Shake(int times, int framesBetween, float range) {
  ShakeTimes = times;
  perZhen = framesBetween;
  shakeRange = range;
  Shake();
}

void ObjectShake::LateUpdate() {
  if (!isShake) return;
  // With perZhen 3 the first three frames are skipped and the fourth acts: six moves fall on
  // frames 4 to 24, and frame 28 stops.
  if (++currentZhen <= perZhen) return;
  currentZhen = 0;
  if (currentTime >= ShakeTimes) {
    Stop();
    return;
  }
  ++currentTime;
  const float r = shakeRange;
  transform().position({defaultPos.x + plat::Random::Range(-r, r), defaultPos.y + plat::Random::Range(-r, r),
                        defaultPos.z + plat::Random::Range(-r, r)});
}

void ObjectShake::Stop() {
  if (!isShake) return;
  // Cleared before the callback, so OnShakeEnd can start a new shake.
  isShake = false;
  transform().position(defaultPos);
  auto cb = OnShakeEnd;
  if (cb) cb(gameObject());
}

void ObjectShake::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>&) {
  OnShakeEnd = nullptr;
  isShake = false;
}

void ObjectShake::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "ShakeTimes", ShakeTimes);
  ctx.Read(props, "perZhen", perZhen);
  ctx.Read(props, "shakeRange", shakeRange);
}
