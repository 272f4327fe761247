// Keeps its object at a fixed world rotation while its parent turns (the pans under a tilting beam).
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class LockRotation : public plat::Component {
  PLAT_COMPONENT(LockRotation)
 public:
  // World rotation in degrees (the canvas is flat: z is the one that matters).
  plat::Vec3 rotation{};

  // Turns the object so its world rotation is `rotation` now.
  void Apply();
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Update() override { Apply(); }
  // Again after every other update of the frame, so a beam tween that ran later in the frame is undone too.
  void LateUpdate() override { Apply(); }
};
