/*
 * Builds a set of sparks once and replays it on demand. Awake puts position, colour and scale
 * tweens on the template, makes effCount copies with their own random paths, and leaves the object
 * inactive. PlayEff moves it, starts the collected tweens and activates it. The random values are
 * drawn in the set-up, so replays of one instance repeat the same paths and colours.
 */
#include "ui/effects/SimpleBownEffect.h"

#include "platform/Random.h"
#include "platform/ui/Template.h"
#include "ui/animation/VecMath.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/tween/OrvTweenColor.h"
#include "ui/tween/OrvTweenPos.h"
#include "ui/tween/OrvTweenScale.h"

PLAT_REGISTER_COMPONENT(SimpleBownEffect);

namespace {
float Pick(plat::Vec2 r) { return plat::Random::Range(r.x, r.y); }
// The upper end is excluded: a radius of 30 gives -30 to 29 for the copies.
float RandomInt(int lo, int hiExcl) { return static_cast<float>(plat::Random::Range(lo, hiExcl)); }
OrvTweenBase::EndFn EndOf(std::function<void()> fn) {
  return [fn = std::move(fn)](OrvTweenBase*) { fn(); };
}
}  // namespace

std::function<void()> SimpleBownEffect::EndCallback() {
  // The tween may outlive this component, so the handle is tested when it ends; OnPlayEnd is read
  // then too, so it can be set after the set-up.
  plat::Ref<SimpleBownEffect> self(this);
  return [self] {
    if (!self) return;
    auto cb = self->OnPlayEnd;
    if (cb) cb();
  };
}

void SimpleBownEffect::AddTweeners(plat::GameObject* spark, const plat::Vec3& from, const plat::Vec3& to) {
  auto* pos = GetOrAddExactComponent<OrvTweenPos>(spark);
  pos->from = from;
  pos->to = to;
  // Alpha starts at 6 and falls to 0, so a spark is fully opaque for the first five sixths of its time.
  auto* col = GetOrAddExactComponent<OrvTweenColor>(spark);
  col->from = {plat::Random::Value(), plat::Random::Value(), plat::Random::Value(), 6};
  col->to = {plat::Random::Value(), plat::Random::Value(), plat::Random::Value(), 0};
  auto* sc = GetOrAddExactComponent<OrvTweenScale>(spark);
  sc->from = transform().localScale;
  sc->to = minScale;
  for (OrvTweenBase* t : std::initializer_list<OrvTweenBase*>{pos, col, sc}) {
    t->duration = bownTime;
    t->ignoreTimeScale = true;
    // The tweens are held still and kept in effs until PlayEff starts them together.
    t->Stop();
    effs.emplace_back(t);
  }
}

void SimpleBownEffect::Awake() {
  if (setUp_) return;  // a pooled copy comes already set up
  setUp_ = true;
  if (plat::GameObject* tpl = eff.get()) {
    AddTweeners(tpl, {RandomInt(0, radius), RandomInt(0, radius), 0}, {Pick(moveDistance), Pick(moveDistance), 0});
    // One position tween reports for the whole burst; since the tweens share bownTime, OnPlayEnd
    // comes once instead of once per spark.
    if (auto* pos = GetExactComponent<OrvTweenPos>(tpl)) pos->OnEnd = EndOf(EndCallback());
    sparks_.emplace_back(tpl);
    for (int i = 0; i < effCount; ++i) {
      plat::GameObject* g = plat::GameObject::Instantiate(tpl, gameObject());
      if (!g) continue;
      const float s = Pick(range);
      g->transform().localScale = {s, s, s};
      const float rot = plat::Random::Range(0.0f, 360.0f);
      g->transform().localEulerAngles.z = rot;
      // rot sets both the spark's angle and its flight direction, so it travels the way it points.
      const plat::Vec3 to = vec_math::Mul(vec_math::UpAt(rot), Pick(moveDistance));
      AddTweeners(g, {RandomInt(-radius, radius), RandomInt(-radius, radius), 0}, to);
      sparks_.emplace_back(g);
    }
  }
  gameObject()->SetActive(false);
}

void SimpleBownEffect::PlayEff(const plat::Vec3& pos) {
  transform().position(pos);
  for (auto& r : effs)
    if (OrvTweenBase* t = r.get()) t->Play();
  gameObject()->SetActive(true);
}

void SimpleBownEffect::Hide() { gameObject()->SetActive(false); }

void SimpleBownEffect::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  OnPlayEnd = nullptr;
  // eff must move to the copy first, because the callback below is set on whatever eff refers to.
  clone_refs::Remap(eff, map);
  for (auto& r : effs) clone_refs::Remap(r, map);
  for (auto& r : sparks_) clone_refs::Remap(r, map);
  // The template's finish callback belongs to the original; the copy's calls the copy.
  if (plat::GameObject* tpl = eff.get())
    if (auto* p = GetExactComponent<OrvTweenPos>(tpl)) p->OnEnd = EndOf(EndCallback());
}

void SimpleBownEffect::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "effCount", effCount);
  ctx.Read(props, "radius", radius);
  ctx.Read(props, "range", range);
  ctx.Read(props, "moveDistance", moveDistance);
  ctx.Read(props, "bownTime", bownTime);
  ctx.Read(props, "minScale", minScale);
  ctx.ReadRef(props, "eff", eff);
}
