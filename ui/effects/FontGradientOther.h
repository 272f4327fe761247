// Vertical colour gradient over a text's mesh: bottomColor at the lowest vertex, topColor at the highest.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "platform/ui/UITypes.h"

// One vertex of a UI mesh (canvas units, y up).
struct UIVertex {
  plat::Vec3 position{};
  plat::Color color = plat::Color::White();
};

class FontGradientOther : public plat::Component {
  PLAT_COMPONENT(FontGradientOther)
 public:
  plat::Color topColor = plat::Color::White();
  plat::Color bottomColor = plat::Color::Black();
  // Keep the graphic's own transparency: the gradient's alpha is multiplied by the vertex's.
  bool useGraphicAlpha = true;

  // Recolours the vertices in place; a mesh whose vertices share one height takes bottomColor.
  void ModifyMesh(std::vector<UIVertex>& verts) const;
  // The gradient colour at a height between the lowest and highest vertex.
  plat::Color ColorAt(float y, float lowest, float highest) const;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
};
