/*
 * Fills a scale's two pans with item pictures and turns its beam to show which side is heavier.
 * BalanceWrap::SetData picks one stack per pan, has it draw its pictures and leaves the state in
 * the beam's weight. Nothing turns until PlayTw, which reads that weight and raises OnEnd when
 * done. A caller with ready-made objects puts them into the pans through BalanceComponent::SetData
 * instead.
 */
#include "minigames/weight/Balance.h"

#include "platform/Log.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"

PLAT_REGISTER_COMPONENT(BalanceThing);
PLAT_REGISTER_COMPONENT(BalanceComponent);
PLAT_REGISTER_COMPONENT(BalanceWrap);

// ---- BalanceThing ----

void BalanceThing::SetData(const std::vector<std::string>& pictures) {
  plat::Image* slots[] = {icon.get(), icon2.get(), icon3.get()};
  // Two pictures fill icon and icon2 and hide icon3; pictures after the third are not looked at.
  for (size_t i = 0; i < 3; ++i) {
    if (!slots[i]) continue;
    // The first picture always shows; a missing one stays as it is rather than leaving a hole.
    const bool has = i < pictures.size();
    if (has) Window::SetSprite(slots[i], pictures[i]);
    if (i > 0) Window::SetActive(slots[i], has);
  }
}

void BalanceThing::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "icon", icon);
  ctx.ReadRef(props, "icon2", icon2);
  ctx.ReadRef(props, "icon3", icon3);
}

void BalanceThing::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(icon, map);
  clone_refs::Remap(icon2, map);
  clone_refs::Remap(icon3, map);
}

// ---- BalanceComponent ----

float BalanceComponent::TargetZ(WeightType w) const {
  switch (w) {
    case WeightType::Left: return zRot;
    case WeightType::Right: return -zRot;
    default: return 0;
  }
}

void BalanceComponent::PlayTw() {
  OrvTweenRot* tw = ganTw.get();
  if (!tw) {
    // Without a tween the beam still shows the answer's tilt.
    transform().localEulerAngles = {0, 0, TargetZ(weight)};
    // Called through a copy, so a handler that replaces OnEnd does not destroy the function it is
    // running in.
    if (auto f = OnEnd) f(this);
    return;
  }
  // A replay starts level even when the last turn was cut off halfway.
  tw->Stop();
  tw->transform().localEulerAngles = {0, 0, 0};
  plat::Ref<BalanceComponent> self(this);
  // The end angle is worked out here, so a weight changed during the turn does not alter it; self
  // is checked because the component may be gone by the end.
  tw->To({0, 0, 0}, {0, 0, TargetZ(weight)}, tw->duration, [self](OrvTweenBase*) {
    if (BalanceComponent* b = self.get())
      if (auto f = b->OnEnd) f(b);
  });
}

void BalanceComponent::ResetTw() {
  if (OrvTweenRot* tw = ganTw.get()) {
    tw->Stop();
    tw->transform().localEulerAngles = {0, 0, 0};
  }
}

void BalanceComponent::ClearThings() {
  for (auto* pan : {tuo1Par.get(), tuo2Par.get()}) {
    if (!pan) continue;
    // Runs from the last child down, so the indexes still to visit stay right even if a destroyed
    // child leaves at once.
    for (int i = pan->childCount() - 1; i >= 0; --i) plat::GameObject::Destroy(pan->GetChild(i));
  }
}

// Adds to whatever the pans already hold, so ClearThings comes first for a new weighing.
void BalanceComponent::SetData(plat::GameObject* t1, plat::GameObject* t2, WeightType wei) {
  weight = wei;
  auto put = [](plat::GameObject* thing, plat::GameObject* pan) {
    if (!thing || !pan) return;
    thing->SetParent(pan, false);
    thing->transform().localPosition = {0, 0, 0};
    thing->transform().localEulerAngles = {0, 0, 0};
  };
  put(t1, tuo1Par.get());
  put(t2, tuo2Par.get());
}

void BalanceComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "ganTw", ganTw);
  ctx.ReadRef(props, "tuo1Par", tuo1Par);
  ctx.ReadRef(props, "tuo2Par", tuo2Par);
  ctx.Read(props, "zRot", zRot);
  ctx.ReadEnum(props, "weight", weight, {"Left", "Same", "Right"});
}

void BalanceComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(ganTw, map);
  clone_refs::Remap(tuo1Par, map);
  clone_refs::Remap(tuo2Par, map);
  OnEnd = nullptr;
}

// ---- BalanceWrap ----

void BalanceWrap::SetData(const std::vector<std::string>& t1, const std::vector<std::string>& t2, WeightType wei) {
  auto fill = [](std::vector<plat::Ref<BalanceThing>>& things, const std::vector<std::string>& pictures) {
    for (auto& t : things) Window::SetActive(t.get(), false);
    if (pictures.empty()) return;
    // Two pictures give k = 1, the second stack; the empty case returns earlier because 0 - 1
    // would wrap round in size_t.
    const size_t k = pictures.size() - 1;
    // A pan without a fitting stack stays empty, and the other pan is still filled.
    if (k >= things.size() || !things[k]) {
      plat::Debug::LogError("天平: 盘中物品过多 " + std::to_string(pictures.size()));
      return;
    }
    Window::SetActive(things[k].get(), true);
    things[k]->SetData(pictures);
  };
  fill(thing1s, t1);
  fill(thing2s, t2);
  if (BalanceComponent* b = balance.get()) b->weight = wei;
}

void BalanceWrap::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "balance", balance);
  ctx.ReadRefList(props, "thing1s", thing1s);
  ctx.ReadRefList(props, "thing2s", thing2s);
}

void BalanceWrap::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(balance, map);
  for (auto& t : thing1s) clone_refs::Remap(t, map);
  for (auto& t : thing2s) clone_refs::Remap(t, map);
}
