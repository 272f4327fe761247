// A list of colours set on a screen element (for example one per chapter in the level list).
#pragma once
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/UITypes.h"

class ColorList : public plat::Component {
  PLAT_COMPONENT(ColorList)
 public:
  std::vector<plat::Color> colors;

  // The colour at index; transparent black (0, 0, 0, 0) outside the list.
  plat::Color GetColor(int index) const;

  void ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) override;
};
