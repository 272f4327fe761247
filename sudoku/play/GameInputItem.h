// One key of the Sudoku number pad: the value it enters and its face.
#pragma once

#include "platform/ui/Graphic.h"
#include "ui/lists/ListView.h"

class GameInputItem : public ListItem {
  PLAT_COMPONENT(GameInputItem)
 public:
  plat::Ref<plat::Text> txt;
  int number = 0;
  plat::Ref<plat::Image> bg;

  // data is the key's value (an int).
  void OnDisplay(const std::any& data) override;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
