/*
 * Computes the size of a layout group from its cell size, its spacing and an item count, and
 * applies it to the group's rectangle. The group's concrete type decides the formula: a row or
 * column changes only its own direction, a grid changes both. cellWidth and cellHeight keep the
 * last values used.
 */
#include "ui/lists/OrvGrid.h"

#include <algorithm>

#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"

PLAT_REGISTER_COMPONENT(OrvGrid);

using namespace plat;

namespace {
// The minimum size of one cell: that of the first item laid out, or the group's own without items.
float CellMin(LayoutGroup* g, Axis axis) {
  auto kids = g->rectChildren();
  // One item stands for all, so the result fits only when the items share a minimum size.
  if (!kids.empty()) return LayoutUtility::GetMinSize(kids.front(), axis);
  return LayoutUtility::GetMinSize(g->gameObject(), axis);
}
}  // namespace

void OrvGrid::Refresh(LayoutGroup* layoutGroup, int count) {
  if (!layoutGroup) return;
  Transform& rt = layoutGroup->transform();
  cellWidth = CellMin(layoutGroup, Axis::Horizontal);
  cellHeight = CellMin(layoutGroup, Axis::Vertical);
  if (auto* h = dynamic_cast<HorizontalLayoutGroup*>(layoutGroup)) {
    // The spacing is added per cell and taken off once at the end: 3 items of 100 with spacing 10
    // give 110 × 3 - 10 = 320.
    cellWidth += h->spacing;
    // No items: no width (not a negative one).
    float w = std::max(0.0f, cellWidth * count - h->spacing);
    RectUtil::SetSizeWithCurrentAnchors(rt, Axis::Horizontal, w);
  } else if (auto* v = dynamic_cast<VerticalLayoutGroup*>(layoutGroup)) {
    cellHeight += v->spacing;
    float hgt = std::max(0.0f, cellHeight * count - v->spacing);
    RectUtil::SetSizeWithCurrentAnchors(rt, Axis::Vertical, hgt);
  } else if (auto* g = dynamic_cast<GridLayoutGroup*>(layoutGroup)) {
    cellWidth = g->cellSize.x + g->spacing.x;
    cellHeight = g->cellSize.y + g->spacing.y;
    // Division rounded up, with at least one row: at a limit of 3, 7 items give 6 / 3 + 1 = 3
    // rows, 6 give 2 and 0 give 1.
    int rows = columnLimit > 0 ? std::max(0, count - 1) / columnLimit + 1 : 1;
    float cols = static_cast<float>(std::max(columnLimit, 0));
    if (g->startAxis == GridLayoutGroup::StartAxis::Horizontal) {
      RectUtil::SetSizeWithCurrentAnchors(rt, Axis::Horizontal, cellWidth * cols);
      RectUtil::SetSizeWithCurrentAnchors(rt, Axis::Vertical, cellHeight * rows);
    } else {
      RectUtil::SetSizeWithCurrentAnchors(rt, Axis::Horizontal, cellHeight * rows);
      RectUtil::SetSizeWithCurrentAnchors(rt, Axis::Vertical, cellWidth * cols);
    }
  }
}

void OrvGrid::ReadTemplate(const Json& props, TemplateContext& ctx) { ctx.Read(props, "columnLimit", columnLimit); }
