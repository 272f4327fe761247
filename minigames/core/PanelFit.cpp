/*
 * Sets the panel's size and scale from its parent's size alone, so applying it every frame does
 * not add up.
 */
#include "minigames/core/PanelFit.h"

#include <algorithm>

PLAT_REGISTER_COMPONENT(PanelFit);

float PanelFit::ScaleFor(plat::Vec2 area, plat::Vec2 design) {
  // An area without size, or a design without one, gives no usable ratio and leaves the scale at
  // 1.
  if (design.x <= 0 || design.y <= 0 || area.x <= 0 || area.y <= 0) return 1;
  // The tighter side decides, and 1 caps it: 1080 x 960 against 1080 x 1920 gives 0.5. The floor
  // keeps the division in Apply bounded.
  return std::max(0.05f, std::min({1.0f, area.x / design.x, area.y / design.y}));
}

void PanelFit::Apply() {
  plat::Transform& t = transform();
  plat::Transform* p = t.parent();
  if (!p) return;
  const plat::Vec2 area = p->rectSize();
  const float s = ScaleFor(area, designSize);
  // Stretched over the parent, grown by the inverse scale, then scaled back: it covers the parent exactly.
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.pivot = pivot;
  t.anchoredPosition({0, 0});
  // With that 0.5 the panel grows by 1080 x 960 to 2160 x 1920, which scales back to 1080 x 960.
  t.sizeDelta = {area.x / s - area.x, area.y / s - area.y};
  t.localScale = {s, s, 1};
}

void PanelFit::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "designSize", designSize);
  ctx.Read(props, "pivot", pivot);
}
