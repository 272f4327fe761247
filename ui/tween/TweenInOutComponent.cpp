/*
 * Plays one of two tweens on request, shows the mask, and hides it again when that tween ends.
 * Hook ties the end of each tween to the mask and to the matching event; it runs in Awake and
 * before each play, so a replaced tween is followed. Unhook undoes this when the component is
 * destroyed, because the subscriptions capture this.
 */
#include "ui/tween/TweenInOutComponent.h"

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(TweenInOutComponent);

void TweenInOutComponent::Awake() {
  if (tw_in) tw_in->enabled(false);
  if (tw_out) tw_out->enabled(false);
  Hook();
}

void TweenInOutComponent::OnDestroy() { Unhook(); }

void TweenInOutComponent::Hook() {
  // Subscribes to the current tweens once; a tween set later is picked up at the next play.
  if (tw_in.get() != hookedIn_.get()) {
    // The token is valid only on the tween that issued it, so it is removed there before hookedIn_
    // moves on.
    if (auto* old = hookedIn_.get()) old->RemoveOnEnd(inToken_);
    hookedIn_ = tw_in;
    inToken_ = tw_in ? tw_in->AddOnEnd([this](OrvTweenBase*) {
      if (maskGo) maskGo->SetActive(false);
      // Called through a copy, so the handler may replace or clear OnTweenInEvent while it runs.
      // The mask is hidden first, which lets the handler start another animation that shows it
      // again.
      auto cb = OnTweenInEvent;
      if (cb) cb();
    })
                     : 0;
  }
  if (tw_out.get() != hookedOut_.get()) {
    if (auto* old = hookedOut_.get()) old->RemoveOnEnd(outToken_);
    hookedOut_ = tw_out;
    outToken_ = tw_out ? tw_out->AddOnEnd([this](OrvTweenBase*) {
      if (maskGo) maskGo->SetActive(false);
      auto cb = OnTweenOutEvent;
      if (cb) cb();
    })
                       : 0;
  }
}

void TweenInOutComponent::Unhook() {
  if (auto* t = hookedIn_.get()) t->RemoveOnEnd(inToken_);
  if (auto* t = hookedOut_.get()) t->RemoveOnEnd(outToken_);
  hookedIn_.Reset();
  hookedOut_.Reset();
}

void TweenInOutComponent::PlayTweenIn() {
  Hook();
  if (auto* t = tw_in.get()) {
    t->enabled(true);
    t->Play();
  }
  if (maskGo) maskGo->SetActive(true);
}

void TweenInOutComponent::PlayTweenOut() {
  Hook();
  if (auto* t = tw_out.get()) {
    t->enabled(true);
    t->Play();
  }
  if (maskGo) maskGo->SetActive(true);
}

void TweenInOutComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  clone_refs::Remap(tw_in, mapObject);
  clone_refs::Remap(tw_out, mapObject);
  clone_refs::Remap(maskGo, mapObject);
  OnTweenInEvent = nullptr;
  OnTweenOutEvent = nullptr;
  // The hooks are dropped without RemoveOnEnd, since copied tokens belong to the source's
  // subscriptions; the next Hook subscribes to the remapped tweens.
  hookedIn_.Reset();
  hookedOut_.Reset();
  inToken_ = outToken_ = 0;
}

void TweenInOutComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "tw_in", tw_in);
  ctx.ReadRef(props, "tw_out", tw_out);
  ctx.ReadRef(props, "maskGo", maskGo);
}
