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
  // Subscribes to the current tweeners once; a tweener set later is picked up at the next play.
  if (tw_in.get() != hookedIn_.get()) {
    if (auto* old = hookedIn_.get()) old->RemoveOnFinished(inToken_);
    hookedIn_ = tw_in;
    inToken_ = tw_in ? tw_in->AddOnFinished([this] {
      if (maskGo) maskGo->SetActive(false);
      auto cb = OnTweenInEvent;
      if (cb) cb();
    })
                     : 0;
  }
  if (tw_out.get() != hookedOut_.get()) {
    if (auto* old = hookedOut_.get()) old->RemoveOnFinished(outToken_);
    hookedOut_ = tw_out;
    outToken_ = tw_out ? tw_out->AddOnFinished([this] {
      if (maskGo) maskGo->SetActive(false);
      auto cb = OnTweenOutEvent;
      if (cb) cb();
    })
                       : 0;
  }
}

void TweenInOutComponent::Unhook() {
  if (auto* t = hookedIn_.get()) t->RemoveOnFinished(inToken_);
  if (auto* t = hookedOut_.get()) t->RemoveOnFinished(outToken_);
  hookedIn_.Reset();
  hookedOut_.Reset();
}

void TweenInOutComponent::PlayTweenIn() {
  Hook();
  if (auto* t = tw_in.get()) {
    t->PlayFromBeginning(true);
  }
  if (maskGo) maskGo->SetActive(true);
}

void TweenInOutComponent::PlayTweenOut() {
  Hook();
  if (auto* t = tw_out.get()) {
    t->PlayFromBeginning(true);
  }
  if (maskGo) maskGo->SetActive(true);
}

void TweenInOutComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  clone_refs::Remap(tw_in, mapObject);
  clone_refs::Remap(tw_out, mapObject);
  clone_refs::Remap(maskGo, mapObject);
  OnTweenInEvent = nullptr;
  OnTweenOutEvent = nullptr;
  hookedIn_.Reset();
  hookedOut_.Reset();
  inToken_ = outToken_ = 0;
}

void TweenInOutComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "tw_in", tw_in);
  ctx.ReadRef(props, "tw_out", tw_out);
  ctx.ReadRef(props, "maskGo", maskGo);
}
