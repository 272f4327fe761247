/*
 * Plays and hides a balloon's burst by running a fade and a scale tween side by side. Play wires
 * the fade's end to OnBombEnd before starting, so the listener hears of the end of the fade, not
 * of the growth.
 */
#include "minigames/sort/BalloonBomb.h"

#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(BalloonBomb);

void BalloonBomb::Awake() { WireEnd(); }

void BalloonBomb::WireEnd() {
  if (OrvTweenAlpha* a = tc.get()) {
    plat::Ref<BalloonBomb> self(this);
    a->OnEnd = [self](OrvTweenBase*) {
      if (BalloonBomb* b = self.get())
        if (auto f = b->OnBombEnd) f();
    };
  }
}

void BalloonBomb::Play(const plat::Color& c) {
  if (plat::Image* i = img.get()) i->color = c;
  gameObject()->SetActive(true);
  WireEnd();
  if (OrvTweenAlpha* a = tc.get()) a->Play();
  if (OrvTweenScale* s = ts.get()) s->Play();
}

void BalloonBomb::Hide() {
  gameObject()->SetActive(false);
  if (OrvTweenAlpha* a = tc.get()) a->Stop();
  if (OrvTweenScale* s = ts.get()) s->Stop();
}

void BalloonBomb::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "tc", tc);
  ctx.ReadRef(props, "ts", ts);
  ctx.ReadRef(props, "img", img);
}

void BalloonBomb::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(tc, map);
  clone_refs::Remap(ts, map);
  clone_refs::Remap(img, map);
  // A copy must not report its end to the source's listener.
  OnBombEnd = nullptr;
}
