/*
 * Reads the play-area references from the template and, after cloning, points them at the clone's
 * own areas.
 */
#include "minigames/core/CalGameWrap.h"

#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(CalGameWrap);

void CalGameWrap::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "gameUI1", gameUI1);
  ctx.ReadRef(props, "gameUI2", gameUI2);
}

void CalGameWrap::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(gameUI1, map);
  clone_refs::Remap(gameUI2, map);
}
