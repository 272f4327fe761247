/*
 * Recomputes one scale from the node's current size on every Update and writes it to the targets
 * and the drop distance, starting from the design values each time, so repeated calls do not
 * compound.
 */
#include "twentyfour/play/TFScreenFit.h"

#include <algorithm>
#include <cmath>

#include "twentyfour/play/TwentyFourComponents.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/pointer/DragDropManager.h"

float TFScreenFit::ScaleFor(plat::Vec2 screen, plat::Vec2 design, float reserveBottom) {
  if (design.x <= 0 || design.y <= 0) return 1;
  float h = (screen.y - reserveBottom) / design.y;
  float w = screen.x / design.x;
  float s = std::min({1.0f, h, w});
  return s > 0.05f ? s : 0.05f;
}

void TFScreenFit::Apply() {
  const float s = ScaleFor(transform().rectSize(), designSize, reserveBottom);
  scale_ = s;
  for (auto& t : targets)
    if (plat::GameObject* g = t.get()) g->transform().localScale = {s, s, 1};
  // The manager is null until the play area's Init; as Apply runs on each Update, the distance is
  // set soon after.
  if (TwentyFourComponents* c = game.get())
    if (DragDropManager* m = c->dragManager())
      m->CheckDistance = std::max(1, static_cast<int>(std::lround(checkDistance * s)));
}

void TFScreenFit::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRefList(props, "targets", targets);
  ctx.ReadRef(props, "game", game);
  ctx.Read(props, "designSize", designSize);
  ctx.Read(props, "reserveBottom", reserveBottom);
  ctx.Read(props, "checkDistance", checkDistance);
}

void TFScreenFit::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  for (auto& t : targets) clone_refs::Remap(t, mapObject);
  clone_refs::Remap(game, mapObject);
}

PLAT_REGISTER_COMPONENT(TFScreenFit);
