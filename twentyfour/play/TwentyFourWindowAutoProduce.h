// Layout bindings of the 24 screen: its children found by fixed path when the screen initialises.
#pragma once

#include "platform/ui/Graphic.h"
#include "sudoku/play/SwitchButtons.h"
#include "twentyfour/play/TwentyFourComponents.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/windows/Window.h"

class TwentyFourWindowAutoProduce : public Window {
  PLAT_COMPONENT(TwentyFourWindowAutoProduce)
 public:
  plat::Ref<OrvClickComponent> btnClose;
  plat::Ref<OrvClickComponent> btnReplay;
  plat::Ref<OrvClickComponent> btnNext;
  plat::Ref<SeBtn> btn_se;
  plat::Ref<OrvClickComponent> btnHelp;
  plat::Ref<plat::Text> score;
  plat::Ref<TwentyFourComponents> gameComponents;
  plat::Ref<plat::GameObject> anw1, anw2;

  void DoInit() override;
};
