/*
 * Chooses between a normal and an adapted size for an area from the proportions of the screen.
 * Enabling the component only marks the work as pending; the next Update clears the mark and calls
 * the subclass's Adapt, which asks IsNormalDevice. Every new enabling therefore measures the
 * screen again.
 */
#include "ads/InterpolateNewAdapters.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"

PLAT_REGISTER_COMPONENT(InterNewUISideAdapter);
PLAT_REGISTER_COMPONENT(InterNewUITopAdapter);

bool InterNewUIAdapterBase::IsNormalDevice() const {
  // Answers before the screen is looked at, so the adapted sizes can apply only where this flag is
  // false.
  if (isOnlyIos) return true;
  float w = static_cast<float>(plat::Screen::width()), h = static_cast<float>(plat::Screen::height());
  float longSide = std::max(w, h);
  // A 1080 x 1920 screen gives 0.5625 and is normal, 1080 x 2400 gives 0.45 and is not; exactly
  // 0.5 is not normal either. A zero long side skips the division and also counts as not normal.
  return longSide > 0 && std::min(w, h) / longSide > 0.5f;
}

void InterNewUIAdapterBase::Update() {
  if (!pending_) return;
  pending_ = false;
  Adapt();
}

void InterNewUIAdapterBase::AutoSet() {
  if (!gameObject()->GetComponent<plat::Graphic>())
    gameObject()->AddComponent<plat::Image>()->color = plat::Color::Black();
  transform().pivot.y = 1;
}

void InterNewUIAdapterBase::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.Read(props, "isOnlyIos", isOnlyIos);
  ctx.Read(props, "normalRate", normalRate);
  ctx.Read(props, "adpateRate", adpateRate);
  ctx.Read(props, "adpateHeight", adpateHeight);
  ctx.Read(props, "normalHeight", normalHeight);
  ctx.Read(props, "needAdapteWHRate", needAdapteWHRate);
}

void InterNewUISideAdapter::Adapt() {
  bool normal = IsNormalDevice();
  float s = normal ? normalRate : adpateRate;
  transform().localScale = {s, s, s};
  transform().sizeDelta.y = normal ? normalHeight : adpateHeight;
}

void InterNewUITopAdapter::Adapt() { transform().sizeDelta.y = IsNormalDevice() ? normalHeight : adpateHeight; }
