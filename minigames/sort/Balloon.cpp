/*
 * Runs one balloon from reuse to pop. InitData draws size, spin and speed, SetNumber attaches the
 * value, and Play picks the direction and starts the show tween; InitData comes before Play, which
 * splits lineSpeed into its two parts. While isPlaying is set, Advance moves the balloon, and the
 * owner uses Body and SetBody to apply bumps and walls. PlayBomb ends the cycle.
 */
#include "minigames/sort/Balloon.h"

#include "framework/sound/SoundManager.h"
#include "platform/Random.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"

PLAT_REGISTER_COMPONENT(Balloon);

void Balloon::Awake() { Wire(); }

void Balloon::Wire() {
  plat::Ref<Balloon> self(this);
  if (OrvTweenScale* s = twShow.get())
    s->OnEnd = [self](OrvTweenBase*) {
      // A balloon popped during its show tween stays still when the tween ends.
      if (Balloon* b = self.get()) b->isPlaying = !b->isDead;
    };
  if (OrvClickComponent* k = btn.get())
    k->OnClick = [self](plat::GameObject*) {
      Balloon* b = self.get();
      if (!b) return;
      // The handler is called through a copy, so it may replace OnClick while it runs.
      if (auto f = b->OnClick) f(b->fenShu, b);
    };
}

void Balloon::InitData() {
  radius = plat::Random::Range(radiusZone.x, radiusZone.y);
  isPlaying = false;
  zRotSpeed = {0, 0, plat::Random::Range(-rotSpeedMax, rotSpeedMax)};
  if (plat::GameObject* t = tf.get()) t->transform().localScale = {1, 1, 1};
  lineSpeed = plat::Random::Range(speedZone.x, speedZone.y);
  // 0.00390625 is 1/256: radius 112 gives scale 0.4375, which makes the 512-unit picture 224 wide.
  if (plat::GameObject* b = ballTf.get()) b->transform().localScale = {radius * 0.00390625f, radius * 0.00390625f, 0};
  isDead = false;
}

void Balloon::SetNumber(const std::shared_ptr<FenShu>& num) {
  fenShu = num;
  FenShuComponent* shown = numFenShu.get();
  if (!shown || !num) return;
  // A whole number has both fraction parts at 0; 0 with 3/8 takes the fraction path.
  if (num->fenmu != 0 || num->fenzi != 0)
    shown->SetFenShu(*num);
  else
    shown->SetNumber(num->num);
}

void Balloon::Play(const plat::Color& color) {
  Window::SetActive(ball.get(), true);
  Window::SetActive(numFenShu.get(), true);
  if (BalloonBomb* b = bombEff.get()) b->Hide();
  c = color;
  if (plat::Image* i = ballIcon.get()) i->color = c;
  // With lineSpeed 2 and r 0.5, a rightward start gets a vertical speed of 1.5 and a leftward one
  // 2.5, up or down.
  const float r = plat::Random::Range(0.0f, lineSpeed);
  speed.x = plat::Random::Range(0, 2) == 0 ? -r : r;
  // The vertical part takes the horizontal one with its sign, so a balloon starting leftwards climbs faster.
  speed.y = (plat::Random::Range(0, 2) == 0 ? -1.0f : 1.0f) * (lineSpeed - speed.x);
  speed.z = 0;
  Wire();
  // Without a show tween no end callback would set isPlaying, so movement starts at once.
  if (OrvTweenScale* s = twShow.get())
    s->Play();
  else
    isPlaying = true;
}

void Balloon::Advance(float frames) {
  if (!isPlaying) return;
  if (plat::GameObject* t = tf.get()) t->transform().localEulerAngles.z += zRotSpeed.z * frames;
  auto& p = transform().localPosition;
  p.x += speed.x * frames;
  p.y += speed.y * frames;
}

void Balloon::Collition() {
  if (OrvTweenScale* s = twCollition.get()) s->Play();
}

void Balloon::PlayBomb() {
  Window::SetActive(ball.get(), false);
  Window::SetActive(numFenShu.get(), false);
  if (BalloonBomb* b = bombEff.get()) b->Play(c);
  if (auto f = OnPlaySe) f(se);
  if (SoundManager::exists()) SoundManager::inst()->PlaySe(se);
  isDead = true;
  isPlaying = false;
}

BalloonBody Balloon::Body() const {
  BalloonBody b;
  const auto& p = transform().localPosition;
  b.x = p.x;
  b.y = p.y;
  b.vx = speed.x;
  b.vy = speed.y;
  b.lineSpeed = lineSpeed;
  b.radius = radius;
  b.isPlaying = isPlaying;
  b.isDead = isDead;
  return b;
}

// Radius, lineSpeed and the two flags are not taken back, so motion code can change only place and
// speed.
void Balloon::SetBody(const BalloonBody& b) {
  auto& p = transform().localPosition;
  p.x = b.x;
  p.y = b.y;
  p.z = 0;
  speed.x = b.vx;
  speed.y = b.vy;
}

void Balloon::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "ballIcon", ballIcon);
  ctx.ReadRef(props, "numFenShu", numFenShu);
  ctx.ReadRef(props, "tf", tf);
  ctx.ReadRef(props, "twShow", twShow);
  ctx.ReadRef(props, "twCollition", twCollition);
  ctx.Read(props, "rotSpeedMax", rotSpeedMax);
  ctx.Read(props, "speedZone", speedZone);
  ctx.Read(props, "radiusZone", radiusZone);
  ctx.ReadRef(props, "ballTf", ballTf);
  ctx.ReadRef(props, "btn", btn);
  ctx.ReadRef(props, "ball", ball);
  ctx.ReadRef(props, "bombEff", bombEff);
  ctx.Read(props, "se", se);
}

void Balloon::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(ballIcon, map);
  clone_refs::Remap(numFenShu, map);
  clone_refs::Remap(tf, map);
  clone_refs::Remap(twShow, map);
  clone_refs::Remap(twCollition, map);
  clone_refs::Remap(ballTf, map);
  clone_refs::Remap(btn, map);
  clone_refs::Remap(ball, map);
  clone_refs::Remap(bombEff, map);
  // The handler and the number belong to the source; the copy is given its own before play.
  OnClick = nullptr;
  fenShu.reset();
}
