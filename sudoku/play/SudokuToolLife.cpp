/*
 * Lets a scene template override the four puzzle-number limits, after the base class has read its
 * own properties.
 */
#include "sudoku/play/SudokuToolLife.h"

#include "platform/ui/Template.h"

PLAT_REGISTER_COMPONENT(SudokuToolLife);

void SudokuToolLife::ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) {
  plat::Component::ReadTemplate(props, ctx);
  ctx.Read(props, "F4TL2", F4TL2);
  ctx.Read(props, "F4TL1", F4TL1);
  ctx.Read(props, "F6L2", F6L2);
  ctx.Read(props, "F6L1", F6L1);
}
