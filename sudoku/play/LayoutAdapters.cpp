/*
 * Registers the screen-shape adapters and keeps one element as tall as the span between two
 * others. AutoCalHeight measures again on each Update, so the height follows content that moves or
 * grows.
 */
#include "sudoku/play/LayoutAdapters.h"

#include "ui/helpers/CloneRefs.h"
#include "ui/helpers/UtilsUI.h"

PLAT_REGISTER_COMPONENT(UITopAdapter);
PLAT_REGISTER_COMPONENT(UIBottomAdapter);
PLAT_REGISTER_COMPONENT(UIPosAdapter);
PLAT_REGISTER_COMPONENT(AutoCalHeight);

float AutoCalHeight::Measure() {
  plat::GameObject* start = startEle.get();
  plat::GameObject* cal = calEle.get();
  if (!start || !cal) return 0;
  plat::Vec3 world = cal->transform().position();
  float down;
  if (plat::GameObject* e = empty.get()) {
    // The spare node goes under startEle first and is then moved to calEle's world position, so
    // its local y is the offset wanted.
    e->SetParent(start, false);
    e->transform().position(world);
    down = -e->transform().localPosition.y;
  } else {
    plat::Vec3 local = start->transform().InverseTransformPoint(world);
    down = -local.y;
  }
  // Local y falls going down, hence the sign change above. With calEle 300 below startEle, 80 high
  // and makeUpY 20, the result is 400.
  return down + cal->transform().rectSize().y + makeUpY;
}

void AutoCalHeight::Update() {
  if (!startEle || !calEle) return;
  // Without matchEle the component sizes its own object.
  plat::GameObject* target = matchEle ? matchEle.get() : gameObject();
  UtilsUI::SetHeight(target, Measure());
}

void AutoCalHeight::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "matchEle", matchEle);
  ctx.ReadRef(props, "startEle", startEle);
  ctx.ReadRef(props, "calEle", calEle);
  ctx.ReadRef(props, "empty", empty);
  ctx.Read(props, "makeUpY", makeUpY);
}

void AutoCalHeight::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(matchEle, map);
  clone_refs::Remap(startEle, map);
  clone_refs::Remap(calEle, map);
  clone_refs::Remap(empty, map);
}
