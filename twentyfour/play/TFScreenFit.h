// Keeps the portrait layout of the 24 screen whole in any window shape: its parts are scaled down together
// about the top centre when the window is too short (or narrow) for the design size, and the drop distance
// of the play area shrinks with them.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class TwentyFourComponents;

class TFScreenFit : public plat::Component {
  PLAT_COMPONENT(TFScreenFit)
 public:
  // The nodes scaled together (each anchored at the top centre of this node).
  std::vector<plat::Ref<plat::GameObject>> targets;
  plat::Ref<TwentyFourComponents> game;
  // Size the targets are laid out for, and the height kept free at the bottom for the banner.
  plat::Vec2 designSize{1080, 1770};
  float reserveBottom = 150;
  // Drop distance of the play area at scale 1.
  int checkDistance = 100;

  // The scale for a screen of this many UI units.
  static float ScaleFor(plat::Vec2 screen, plat::Vec2 design, float reserveBottom);
  float scale() const { return scale_; }
  void Apply();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Update() override { Apply(); }
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  float scale_ = 1;
};
