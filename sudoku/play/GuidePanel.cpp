/*
 * Runs a paged panel whose dots follow the centred page. The base DoInit finds the widgets, then
 * the derived one wires the close button and joins list to dots. Closing plays the tween and
 * passes on an optional callback.
 */
#include "sudoku/play/GuidePanel.h"

#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(GuidePanel);

void BindPagesToDots(OrvGridCenterOnChildOther* list, PointBarOther* points) {
  if (!list || !points) return;
  plat::Ref<PointBarOther> dots(points);
  // The handler holds a Ref and checks it, since the list may report a page after the dots are
  // gone.
  list->OnGridCeneterEvent = [dots](int index) {
    if (dots) dots->SetValue(index);
  };
  // The event covers later changes only, so the starting page is set here.
  points->SetValue(list->CurIndex);
}

void GuidePanelAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  tw = ui_bind::Get<OrvTweenScale>(r, "tw");
  btnClose2 = ui_bind::Get<OrvButton>(r, "tw/btnClose2");
  list = ui_bind::Get<OrvGridCenterOnChildOther>(r, "tw/list");
  points = ui_bind::Get<PointBarOther>(r, "tw/points");
}

void GuidePanel::DoInit() {
  GuidePanelAutoProduce::DoInit();
  SetOnClick(btnClose2.get(), [this] { hideToMove(nullptr); });
  BindPagesToDots(list.get(), points.get());
}

void GuidePanel::DoShow() { ui_bind::PlayForward(tw.get()); }

void GuidePanel::hideToMove(std::function<void()> hideEve) {
  ui_bind::CloseWithTween(this, tw.get(), std::move(hideEve));
}
