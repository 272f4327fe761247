/*
 * Colours a text mesh by height. ModifyMesh finds the lowest and highest vertex, then ColorAt
 * blends the two colours for each vertex.
 */
#include "ui/effects/FontGradientOther.h"

#include <algorithm>

#include "platform/ui/Template.h"

PLAT_REGISTER_COMPONENT(FontGradientOther);

plat::Color FontGradientOther::ColorAt(float y, float lowest, float highest) const {
  const float span = highest - lowest;
  // Height 15 between 10 and 30 gives t 0.25, a quarter of the way to topColor.
  const float t = span > 0 ? (y - lowest) / span : 0.0f;
  return plat::Color::Lerp(bottomColor, topColor, t);
}

void FontGradientOther::ModifyMesh(std::vector<UIVertex>& verts) const {
  if (verts.empty()) return;
  float lo = verts.front().position.y, hi = lo;
  for (const auto& v : verts) {
    lo = std::min(lo, v.position.y);
    hi = std::max(hi, v.position.y);
  }
  for (auto& v : verts) {
    plat::Color c = ColorAt(v.position.y, lo, hi);
    // Uses the vertex's old alpha, so it must come before the overwrite: 0.8 times 0.5 gives 0.4.
    // A second pass over the same vertices would multiply again.
    if (useGraphicAlpha) c.a *= v.color.a;
    v.color = c;
  }
}

void FontGradientOther::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "topColor", topColor);
  ctx.Read(props, "bottomColor", bottomColor);
  ctx.Read(props, "useGraphicAlpha", useGraphicAlpha);
}
