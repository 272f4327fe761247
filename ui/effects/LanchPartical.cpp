/*
 * Throws out a burst of pieces, each with its own random direction, speed, spin and scale. Awake
 * gathers the template pieces, adds copies up to effCount and leaves the object switched off.
 * RePlayEff draws new values, places the pieces and switches the object on; Update then moves them
 * until lifeTime has passed. effs, effC, effS and tfs are parallel lists, so an index must mean
 * the same piece in all four.
 */
#include "ui/effects/LanchPartical.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/ui/Template.h"
#include "ui/animation/VecMath.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(LanchPartical);
PLAT_REGISTER_COMPONENT(LanchParticalOther);

namespace {
float Pick(plat::Vec2 r) { return plat::Random::Range(r.x, r.y); }
plat::Color Mix(const plat::Color& a, const plat::Color& b) { return plat::Color::Lerp(a, b, plat::Random::Value()); }
}  // namespace

// The angle is measured from straight up, so rot 0 gives (0, s) and rot 90 gives (s, 0). Pieces
// start one after another: with lanchTime 0.1, index 3 waits 0.3 s.
void LanchPartical::DrawMotion(TfSpeed& m, int index) const {
  m.rot = Pick(rotations);
  const float s = Pick(speeds);
  const float r = vec_math::Deg2Rad(m.rot);
  m.x = s * std::sin(r);
  m.y = s * std::cos(r);
  m.rotSpeed = Pick(imgRotSpeed);
  m.lanchTime = lanchTime * static_cast<float>(index);
  m.curTime = m.lanchTime;
}

void LanchPartical::DrawColors(size_t i, float endAlpha, bool useEndAlpha) {
  OrvTweenColor* c = i < effC.size() ? effC[i].get() : nullptr;
  if (!c) return;
  c->from = Mix(color1, color2);
  // Fading takes precedence over isColorChange. The end colour is copied from the start colour, so
  // the tween changes nothing but alpha; with neither flag set, the tween's end colour is left as
  // it was.
  if (isColorToAlpha) {
    c->to = c->from;
    if (useEndAlpha) c->to.a = endAlpha;
  } else if (isColorChange) {
    c->to = Mix(color1E, color2E);
  }
}

void LanchPartical::Awake() {
  if (setUp_) return;  // a pooled copy comes already set up
  setUp_ = true;
  std::vector<plat::GameObject*> templates;
  for (auto& r : effs)
    if (plat::GameObject* p = r.get()) templates.push_back(p);
  // The list is rebuilt from the live templates only. Leaving an empty entry in effs would put it
  // out of step with effC, effS and tfs.
  effs.clear();
  for (size_t i = 0; i < templates.size(); ++i) {
    plat::GameObject* piece = templates[i];
    auto* c = GetOrAddExactComponent<OrvTweenColor>(piece);
    auto* s = GetOrAddExactComponent<OrvTweenScale>(piece);
    c->duration = lifeTime;
    s->duration = lifeTime;
    s->from = transform().localScale;
    const float e = Pick(endScale);
    s->to = {e, e, e};
    effs.emplace_back(piece);
    effC.emplace_back(c);
    effS.emplace_back(s);
    if (isRandomColor) DrawColors(i, alphaE, true);
    TfSpeed m;
    m.tf.Reset(piece);
    DrawMotion(m, static_cast<int>(i));
    tfs.push_back(m);
  }
  // Copies of randomly chosen templates make up the count.
  while (!templates.empty() && static_cast<int>(effs.size()) < effCount) {
    // Picks from the original templates, so no copy is made from another copy. Three templates
    // with effCount 20 get 17 copies; an effCount of 3 or less adds none.
    plat::GameObject* tpl = templates[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(templates.size())))];
    plat::GameObject* g = plat::GameObject::Instantiate(tpl, tpl->parent());
    if (!g) break;
    // Taken before the piece is appended, so it equals the piece's place in the lists and carries
    // on the start delays after the templates.
    const int index = static_cast<int>(effs.size());
    plat::Transform& t = g->transform();
    const float sc = Pick(startScale);
    t.localScale = {sc, sc, sc};
    t.localEulerAngles.z = Pick(imgRotRange);
    t.localPosition = {plat::Random::Range(-radius.x, radius.x), plat::Random::Range(-radius.y, radius.y), 0};
    auto* c = GetOrAddExactComponent<OrvTweenColor>(g);
    auto* s = GetOrAddExactComponent<OrvTweenScale>(g);
    if (isColorToAlpha) c->to.a = 0;
    effs.emplace_back(g);
    effC.emplace_back(c);
    effS.emplace_back(s);
    TfSpeed m;
    m.tf.Reset(g);
    DrawMotion(m, index);
    tfs.push_back(m);
  }
  // The object stays off, and Update with it, until RePlayEff switches it on.
  gameObject()->SetActive(false);
}

void LanchPartical::PlayEff() { RePlayEff(transform().position()); }
void LanchPartical::PlayEff(const plat::Vec3& pos) { RePlayEff(pos); }

// Works on the pieces Awake has put in tfs, so before Awake there is nothing to throw. It can also
// restart a burst that is still running, since everything is set afresh.
void LanchPartical::RePlayEff(const plat::Vec3& pos) {
  for (size_t i = 0; i < tfs.size(); ++i) {
    TfSpeed& m = tfs[i];
    plat::GameObject* piece = m.tf.get();
    if (!piece) continue;
    plat::Transform& t = piece->transform();
    const float sc = Pick(startScale);
    t.localScale = {sc, sc, sc};
    t.localEulerAngles.z = Pick(imgRotRange);
    t.localPosition = {plat::Random::Range(-radius.x, radius.x), plat::Random::Range(-radius.y, radius.y), 0};
    if (isRandomColor) DrawColors(i, 0, true);
    if (OrvTweenScale* s = i < effS.size() ? effS[i].get() : nullptr) {
      const float e = Pick(endScale);
      s->to = {e, e, e};
    }
    // A new draw is needed for every run: the last one used up the delay in curTime, and gravity
    // changed m.y.
    DrawMotion(m, static_cast<int>(i));
  }
  transform().position(pos);
  curTime = 0;
  // A second pass, so tweens start only after all their start and end values have been drawn.
  for (size_t i = 0; i < tfs.size(); ++i) {
    if (isScaleChange && i < effS.size() && effS[i]) effS[i]->Play();
    if (isRandomColor && i < effC.size() && effC[i]) effC[i]->Play();
    TfSpeed& m = tfs[i];
    // Index 0 has no delay and shows at once. Later pieces stay hidden until Update has counted
    // their delay down; with lanchTime 0 they all show together.
    m.isHide = m.curTime > 0;
    if (plat::GameObject* piece = m.tf.get()) piece->SetActive(!m.isHide);
  }
  gameObject()->SetActive(true);
}

void LanchPartical::Hide() { gameObject()->SetActive(false); }

void LanchPartical::Update() {
  const float dt = plat::Time::deltaTime();
  for (TfSpeed& m : tfs) {
    plat::GameObject* piece = m.tf.get();
    if (!piece) continue;
    // A hidden piece only counts down, so gravity does not build up while it waits.
    if (m.isHide) {
      m.curTime -= dt;
      if (m.curTime > 0) continue;
      m.isHide = false;
      piece->SetActive(true);  // and it moves from this frame on
    }
    // Gravity lowers the upward speed before the move: with g 10 and a 0.02 s frame, m.y drops by
    // 0.2. m.x and m.y are distances per update, while rotSpeed is in degrees per second.
    m.y -= dt * g;
    plat::Transform& t = piece->transform();
    t.localPosition.x += m.x;
    t.localPosition.y += m.y;
    t.localEulerAngles.z += dt * m.rotSpeed;
  }
  curTime += dt;
  // The time runs from RePlayEff and not from each piece's own start: with lifeTime 1, a piece
  // that waits 0.3 s has 0.7 s left to fly.
  if (curTime >= lifeTime) {
    // Switched off before the callback, so a callback that replays the effect keeps it on; in the
    // other order the new run would be switched off at once.
    gameObject()->SetActive(false);
    auto cb = OnPlayEnd;
    if (cb) cb();
  }
}

void LanchPartical::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  OnPlayEnd = nullptr;
  // The lists still point at the original's pieces after cloning. All four need remapping, or the
  // clone would drive the original's pieces.
  for (auto& r : effs) clone_refs::Remap(r, map);
  for (auto& r : effS) clone_refs::Remap(r, map);
  for (auto& r : effC) clone_refs::Remap(r, map);
  for (auto& m : tfs) clone_refs::Remap(m.tf, map);
}

void LanchPartical::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "rotations", rotations);
  ctx.Read(props, "speeds", speeds);
  ctx.Read(props, "startScale", startScale);
  ctx.Read(props, "radius", radius);
  ctx.Read(props, "lifeTime", lifeTime);
  ctx.Read(props, "effCount", effCount);
  ctx.Read(props, "lanchTime", lanchTime);
  ctx.Read(props, "g", g);
  ctx.Read(props, "isScaleChange", isScaleChange);
  ctx.Read(props, "endScale", endScale);
  ctx.Read(props, "imgRotRange", imgRotRange);
  ctx.Read(props, "imgRotSpeed", imgRotSpeed);
  ctx.Read(props, "isRandomColor", isRandomColor);
  ctx.Read(props, "color1", color1);
  ctx.Read(props, "color2", color2);
  ctx.Read(props, "isColorToAlpha", isColorToAlpha);
  ctx.Read(props, "alphaE", alphaE);
  ctx.Read(props, "isColorChange", isColorChange);
  ctx.Read(props, "color1E", color1E);
  ctx.Read(props, "color2E", color2E);
  // The template lists only the starting pieces here; Awake later replaces the list with the full
  // set.
  ctx.ReadRefList(props, "effs", effs);
}
