// Position tween: local position, or world position when spaceType is World.
#pragma once

#include "ui/tween/OrvTweenBase.h"

class OrvTweenPos : public OrvTweenBase {
  PLAT_COMPONENT(OrvTweenPos)
 public:
  plat::Vec3 from{};
  plat::Vec3 to{};

  void ResetToFrom() override { DoUpdate(0, 0); }
  void SetToTarget() override { DoUpdate(1, 1); }
  void DoUpdate(float progress, float value) override;

  // Starters: the object's one position tween (added when missing) set up and played; nullptr for no object.
  // The forms without a start begin at the object's position in the given space.
  static OrvTweenPos* To(plat::GameObject* go, plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd = nullptr,
                         float delay = 0, SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
  static OrvTweenPos* To(plat::GameObject* go, plat::Vec3 target, float second, EndFn onEnd = nullptr, float delay = 0,
                         SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
  // Instance forms keep this tween's space and easing.
  void To(plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd = nullptr, float delay = 0);
  void To(plat::Vec3 target, float second, EndFn onEnd = nullptr, float delay = 0);

  // Position in this tween's space.
  plat::Vec3 CurrentPosition() const;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
};
