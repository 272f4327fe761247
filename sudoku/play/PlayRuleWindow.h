// The Sudoku rules page: a few short pages for a new player, slid in from the side over the menu or the game.
#pragma once

#include "ui/animation/OrvSmallWidgets.h"
#include "ui/lists/OrvGridCenterOnChildOther.h"
#include "ui/pointer/OrvButton.h"
#include "ui/windows/Window.h"

class PlayRuleWindowAutoProduce : public Window {
  PLAT_COMPONENT(PlayRuleWindowAutoProduce)
 public:
  plat::Ref<OrvButton> btnClose;
  // The pages and their dots (optional in a template: a single page needs neither).
  plat::Ref<OrvGridCenterOnChildOther> list;
  plat::Ref<PointBarOther> points;
  void DoInit() override;
};

class PlayRuleWindow : public PlayRuleWindowAutoProduce {
  PLAT_COMPONENT(PlayRuleWindow)
 public:
  static constexpr const char* UIPath = "playrulewindow";
  static PlayRuleWindow* inst() { return WindowInst<PlayRuleWindow>::inst(); }

  void Close();

  void DoInit() override;
  void DoShow() override;
  void DoHide() override;
  void DoPauseKey() override { Close(); }
};
