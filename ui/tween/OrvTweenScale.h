// Scale tween: local scale.
#pragma once

#include "ui/tween/OrvTweenBase.h"

class OrvTweenScale : public OrvTweenBase {
  PLAT_COMPONENT(OrvTweenScale)
 public:
  // Both ends default to full size, so a template that names only one of them animates to or from
  // a scale of 1 and not 0.
  plat::Vec3 from{1, 1, 1};
  plat::Vec3 to{1, 1, 1};

  void ResetToFrom() override { DoUpdate(0, 0); }
  void SetToTarget() override { DoUpdate(1, 1); }
  void DoUpdate(float progress, float value) override;

  // There is no space parameter, unlike the position and rotation tweens, because only the local
  // scale is written.
  static OrvTweenScale* To(plat::GameObject* go, plat::Vec3 start, plat::Vec3 target, float second,
                           EndFn onEnd = nullptr, float delay = 0, EaseType easeType = EaseType::Line);
  static OrvTweenScale* To(plat::GameObject* go, plat::Vec3 target, float second, EndFn onEnd = nullptr,
                           float delay = 0, EaseType easeType = EaseType::Line);
  void To(plat::Vec3 start, plat::Vec3 target, float second, EndFn onEnd = nullptr, float delay = 0);
  void To(plat::Vec3 target, float second, EndFn onEnd = nullptr, float delay = 0);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
};
