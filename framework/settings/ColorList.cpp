/*
 * Hands out colours by position from a list that the template fills.
 */
#include "framework/settings/ColorList.h"

#include "platform/ui/Template.h"

PLAT_REGISTER_COMPONENT(ColorList);

plat::Color ColorList::GetColor(int index) const {
  // With three colours, indexes 0 to 2 are valid; -1 and 3 give the clear colour.
  if (index < 0 || index >= static_cast<int>(colors.size())) return plat::Color::Clear();
  return colors[index];
}

void ColorList::ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.Read(props, "colors", colors);
}

PLAT_REGISTER_COMPONENT(ColorList);
