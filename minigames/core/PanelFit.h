// Keeps a portrait panel whole in any window shape: when the window is shorter (or narrower) than the design
// size, the panel is laid out on a larger virtual area of that shape and scaled down onto the window, so every
// part keeps its place relative to the others and full-screen backgrounds still cover the window.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class PanelFit : public plat::Component {
  PLAT_COMPONENT(PanelFit)
 public:
  // The size the panel's content needs; below it the panel scales down.
  plat::Vec2 designSize{1080, 1920};
  // The point that stays in place while scaling: the top centre (menus, so taps near the top barely move) or
  // the centre (dialogs and the head-to-head panel).
  plat::Vec2 pivot{0.5f, 1.0f};

  // The scale for a parent area of this size.
  static float ScaleFor(plat::Vec2 area, plat::Vec2 design);
  void Apply();
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override { Apply(); }
  void Update() override { Apply(); }
};
