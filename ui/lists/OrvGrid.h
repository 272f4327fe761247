// Sizes a layout group's rectangle to fit a number of items, so a scroll view can scroll over all of them.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Template.h"

class OrvGrid : public plat::Component {
  PLAT_COMPONENT(OrvGrid)
 public:
  int columnLimit = 1;
  float cellWidth = 0;
  float cellHeight = 0;

  // Lists: count cells of the item's minimum size plus spacing, less one spacing; grids: columnLimit columns
  // and enough rows, each cell plus spacing. Other groups and no group: unchanged.
  void Refresh(plat::LayoutGroup* layoutGroup, int count);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
};
