// One entry of the catalogue's game, mode or difficulty list: its label on every text, its colour on the image.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "ui/lists/ListView.h"

class OtherGamesItem : public ListItem {
  PLAT_COMPONENT(OtherGamesItem)
 public:
  std::vector<plat::Ref<plat::Text>> title;
  std::vector<plat::Color> colors;
  std::function<std::string(int)> OnSetTitle;
  plat::Ref<plat::Image> img;

  // Shows entry `index`: the label from OnSetTitle, the colour (index modulo the colours) on img, deeper at
  // night.
  void Fresh(int index);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
