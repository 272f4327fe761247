// Debugging aid: outlines in blue every UI graphic that receives pointer events, to show the touch areas.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/ui/UIDraw.h"

class UGUIColliderShow : public plat::Component {
  PLAT_COMPONENT(UGUIColliderShow)
 public:
  // Corners of the graphic outlined last: bottom-left, top-left, top-right, bottom-right.
  plat::Vec3 poses[4];

  // Outline segments (world units) of the last debug pass.
  const std::vector<plat::UIDrawCmd>& Lines() const { return lines_; }
  // Recomputes the outlines now (the debug pass does it every frame).
  void Collect();

 protected:
  void OnGUI() override { Collect(); }

 private:
  std::vector<plat::UIDrawCmd> lines_;
};
