/*
 * Plays a scale bounce as a chain of tweens on one OrvTweenScale. Play clears the count and Bounce
 * starts the first leg; the end of each leg starts the next, and the last leg counts the bounce
 * and calls Bounce again while more are due.
 */
#include "ui/effects/BounceEff.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(BounceEff);

OrvTweenScale* BounceEff::Scaler() {
  if (!scaler) scaler.Reset(GetOrAddExactComponent<OrvTweenScale>(gameObject()));
  return scaler.get();
}

void BounceEff::Awake() { Scaler(); }

void BounceEff::Play() {
  curTimes = 0;
  Bounce();
}

void BounceEff::Bounce() {
  OrvTweenScale* s = Scaler();
  if (!s) return;
  // The callbacks run later, so they hold a Ref and test it before each use instead of relying on
  // a plain this.
  plat::Ref<BounceEff> self(this);
  // Each leg starts from where the last one left the scale.
  auto toOrigin = [self](OrvTweenBase*) {
    if (!self || !self->scaler) return;
    self->scaler->To(self->origin, self->toOriginSec, [self](OrvTweenBase*) {
      if (!self) return;
      ++self->curTimes;
      // The count is tested after a bounce, so times 3 plays three and times 0 still plays one.
      if (self->curTimes < self->times) self->Bounce();
    });
  };
  auto toMax = [self, toOrigin](OrvTweenBase*) {
    if (!self || !self->scaler) return;
    self->scaler->To(self->max, self->toMaxSec, toOrigin);
  };
  // Every repeat comes through here, so delay is applied before each bounce and not just the
  // first.
  s->To(origin, min, toMinSec, toMax, delay);
}

void BounceEff::Stop() {
  // Reads scaler directly, because Scaler() would add a tween component just to stop it.
  if (OrvTweenScale* s = scaler.get()) s->Stop();
  transform().localScale = origin;
}

void BounceEff::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(scaler, map);
}

void BounceEff::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "delay", delay);
  ctx.ReadRef(props, "scaler", scaler);
  ctx.Read(props, "max", max);
  ctx.Read(props, "origin", origin);
  ctx.Read(props, "min", min);
  ctx.Read(props, "toMinSec", toMinSec);
  ctx.Read(props, "toMaxSec", toMaxSec);
  ctx.Read(props, "toOriginSec", toOriginSec);
  ctx.Read(props, "times", times);
}
