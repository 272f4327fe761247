/*
 * Rebuilds the outline list from the graphics under the engine's root objects; each pass starts
 * empty, so disabled graphics drop out.
 */
#include "ui/pointer/UGUIColliderShow.h"

#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"

PLAT_REGISTER_COMPONENT(UGUIColliderShow);

using namespace plat;

void UGUIColliderShow::Collect() {
  lines_.clear();
  const Color blue{0, 0, 1, 1};
  for (auto& root : Engine::inst().roots()) {
    for (Graphic* g : root->GetComponentsInChildren<Graphic>(false)) {
      if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
      Vec2 c[4];
      RectUtil::GetWorldCorners(g->transform(), c);
      for (int i = 0; i < 4; ++i) poses[i] = {c[i].x, c[i].y, 0};
      for (int i = 0; i < 4; ++i) {
        UIDrawCmd cmd;
        cmd.kind = UIDrawCmd::Kind::Line;
        cmd.color = blue;
        cmd.thickness = 1;
        cmd.from = c[i];
        // The remainder closes the outline: the fourth side runs from corner 3 back to corner 0.
        cmd.to = c[(i + 1) % 4];
        lines_.push_back(cmd);
      }
    }
  }
}
