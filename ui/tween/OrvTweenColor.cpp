/*
 * Blends between two colours and gives the result to DisplayLogic, which by default colours the
 * graphic g. Timing and easing come from the base class, which calls DoUpdate for each step;
 * curColor keeps the last blend, and the shorter starter can begin from it.
 */
#include "ui/tween/OrvTweenColor.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/tween/TweenMath.h"

PLAT_REGISTER_COMPONENT(OrvTweenColor);

void OrvTweenColor::Awake() {
  if (!g) g = gameObject()->GetComponent<plat::Graphic>();
  if (!DisplayLogic)
    DisplayLogic = [](OrvTweenColor* tw, const plat::Color& c) {
      if (auto* gr = tw->g.get()) gr->color = c;
    };
}

void OrvTweenColor::DoUpdate(float progress, float value) {
  OrvTweenBase::DoUpdate(progress, value);
  curColor = tween_math::Lerp(from, to, value);
  if (DisplayLogic) {
    // Called through a copy, since the callback may replace DisplayLogic while it runs.
    auto fn = DisplayLogic;
    fn(this, curColor);
  } else if (auto* gr = g.get()) {
    // Reached only while DisplayLogic is empty, such as before Awake has set the default.
    gr->color = curColor;
  }
}

OrvTweenColor* OrvTweenColor::To(plat::GameObject* caller, plat::Color start, plat::Color target, float second,
                                 EndFn onEnd, float delay, EaseType easeType) {
  return Setup(GetOrAddExactComponent<OrvTweenColor>(caller), start, target, second, std::move(onEnd), delay, easeType);
}

OrvTweenColor* OrvTweenColor::To(plat::GameObject* caller, plat::Color target, float second, EndFn onEnd, float delay,
                                 EaseType easeType) {
  // Checked here because caller is used before Setup could see it.
  if (!caller) return nullptr;
  auto* gr = caller->GetComponent<plat::Graphic>();
  plat::Color start = gr ? gr->color : plat::Color::White();
  // Without a graphic the start is the last colour of an existing tween, or else white.
  if (!gr)
    if (auto* tw = GetExactComponent<OrvTweenColor>(caller)) start = tw->curColor;
  return To(caller, start, target, second, std::move(onEnd), delay, easeType);
}

void OrvTweenColor::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  OrvTweenBase::OnCloned(mapObject);
  clone_refs::Remap(g, mapObject);
  DisplayLogic = nullptr;  // the copy's creation step sets its own
}

void OrvTweenColor::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvTweenBase::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
  ctx.ReadRef(props, "g", g);
}
