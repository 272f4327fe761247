/*
 * Fits a UI rectangle to the screen's shape with one of two preset values: UIPosAdapterOther
 * places the top edge, UITopAdapterOther sets the height. Both let IsNormalScreen choose the value
 * and change target, or their own object when target is unset. Update calls Apply once and then
 * isSeted blocks it until the component is enabled again, so a later change of screen size needs a
 * direct call to Apply.
 */
#include "ui/animation/UIAdapterOther.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(UIPosAdapterOther);
PLAT_REGISTER_COMPONENT(UITopAdapterOther);

namespace ui_adapter {

bool IsNormalScreen(bool isOnlyIos, int width, int height) {
  if (isOnlyIos) return true;
  // Sorting the sides makes portrait and landscape give the same answer. 1080 x 1920 gives 0.5625
  // and is normal, 1080 x 2340 gives about 0.46 and is narrow; exactly 0.5 counts as narrow.
  const int lo = std::min(width, height), hi = std::max(width, height);
  // A screen without a size counts as normal, which also avoids dividing by zero.
  if (hi <= 0) return true;
  return static_cast<float>(lo) / static_cast<float>(hi) > 0.5f;
}

float TopOffset(const plat::Transform& t) { return t.localPosition.y + t.sizeDelta.y * (1 - t.pivot.y); }

void TopOffset(plat::Transform& t, float offset) {
  // The bottom edge has to be worked out before the height changes. With y 0, height 100 and pivot
  // 0.5 it is -50; an offset of 80 then gives height 130 and y 15, so the top lands at 15 + 65 =
  // 80.
  const float bottom = t.localPosition.y - t.sizeDelta.y * t.pivot.y;
  t.sizeDelta.y = offset - bottom;
  t.localPosition.y = bottom + t.sizeDelta.y * t.pivot.y;
}

void AutoSet(plat::GameObject* go) {
  if (!go) return;
  if (!go->GetComponent<plat::Graphic>()) go->AddComponent<plat::Image>()->color = plat::Color::Black();
  // With the pivot at 1, localPosition.y is itself the top edge, so TopOffset returns it
  // unchanged.
  go->transform().pivot.y = 1;
}

}  // namespace ui_adapter

namespace {
plat::Transform& TargetOf(plat::Component* c, const plat::Ref<plat::GameObject>& target) {
  return target ? target->transform() : c->transform();
}
}  // namespace

void UIPosAdapterOther::Apply() {
  const bool normal = ui_adapter::IsNormalScreen(isOnlyIos, plat::Screen::width(), plat::Screen::height());
  // The settings are distances downwards, hence the minus sign: adpateTop 80 puts the top edge at
  // -80.
  ui_adapter::TopOffset(TargetOf(this, target), -(normal ? normalTop : adpateTop));
}

void UIPosAdapterOther::Update() {
  if (isSeted) return;
  isSeted = true;
  Apply();
}

void UIPosAdapterOther::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(target, map);
}

void UIPosAdapterOther::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "isOnlyIos", isOnlyIos);
  ctx.Read(props, "normalTop", normalTop);
  ctx.Read(props, "adpateTop", adpateTop);
  ctx.Read(props, "needAdapteWHRate", needAdapteWHRate);
  ctx.ReadRef(props, "target", target);
}

void UITopAdapterOther::Apply() {
  const bool normal = ui_adapter::IsNormalScreen(isOnlyIos, plat::Screen::width(), plat::Screen::height());
  // Only the height changes; localPosition stays, so the pivot decides which way the rectangle
  // grows.
  TargetOf(this, target).sizeDelta.y = normal ? normalHeight : adpateHeight;
}

void UITopAdapterOther::Update() {
  if (isSeted) return;
  isSeted = true;
  Apply();
}

void UITopAdapterOther::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(target, map);
}

void UITopAdapterOther::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "isOnlyIos", isOnlyIos);
  ctx.Read(props, "normalHeight", normalHeight);
  ctx.Read(props, "adpateHeight", adpateHeight);
  ctx.Read(props, "needAdapteWHRate", needAdapteWHRate);
  ctx.ReadRef(props, "target", target);
}
