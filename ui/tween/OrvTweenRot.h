// Rotation tween: Euler angles in degrees, local or world by spaceType.
#pragma once

#include "ui/tween/OrvTweenBase.h"

class OrvTweenRot : public OrvTweenBase {
  PLAT_COMPONENT(OrvTweenRot)
 public:
  plat::Vec3 from{};
  plat::Vec3 to{};

  // The eased value is passed in directly, so the pose is exactly from whatever the easing is.
  void ResetToFrom() override { DoUpdate(0, 0); }
  void SetToTarget() override { DoUpdate(1, 1); }
  void DoUpdate(float progress, float value) override;

  static OrvTweenRot* To(plat::GameObject* go, plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd = nullptr,
                         float delay = 0, SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
  // Takes the start from the object's present angles in the given space; a null object gives
  // nullptr.
  static OrvTweenRot* To(plat::GameObject* go, plat::Vec3 target, float second, EndFn onEnd = nullptr, float delay = 0,
                         SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
  // These forms leave spaceType alone, so the angles must be in the space the tween already has.
  void To(plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd = nullptr, float delay = 0);
  void To(plat::Vec3 target, float second, EndFn onEnd = nullptr, float delay = 0);

  // For world space only z includes the parents; x and y are the local angles.
  plat::Vec3 CurrentAngles() const;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
};
