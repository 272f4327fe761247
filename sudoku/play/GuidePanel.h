// The paged rules panel of the 24 game: pages snap into the middle, and a row of dots shows the page.
#pragma once

#include <functional>

#include "ui/animation/OrvSmallWidgets.h"
#include "ui/lists/OrvGridCenterOnChildOther.h"
#include "ui/pointer/OrvButton.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/windows/Window.h"

class GuidePanelAutoProduce : public Window {
  PLAT_COMPONENT(GuidePanelAutoProduce)
 public:
  plat::Ref<OrvTweenScale> tw;
  plat::Ref<OrvButton> btnClose2;
  plat::Ref<OrvGridCenterOnChildOther> list;
  plat::Ref<PointBarOther> points;
  void DoInit() override;
};

class GuidePanel : public GuidePanelAutoProduce {
  PLAT_COMPONENT(GuidePanel)
 public:
  static constexpr const char* UIPath = "guidepanel";
  static GuidePanel* inst() { return WindowInst<GuidePanel>::inst(); }

  void hideToMove(std::function<void()> hideEve);

  void DoInit() override;
  void DoShow() override;
  void DoPauseKey() override { hideToMove(nullptr); }
};

// Wires a snapping page list to its dots: the centred page lights its dot (the first page at the start).
void BindPagesToDots(OrvGridCenterOnChildOther* list, PointBarOther* points);
