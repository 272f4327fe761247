/*
 * Moves a factor between 0 and 1 on each Update and passes its eased value to OnSample, where the
 * subclasses write a position, scale or rotation. Play sets the direction and Update does the
 * rest: delay, step, end handling by style, then the sample. Each Begin reads the present
 * transform into from and sets to and duration before PlayFromBeginning, because that call applies
 * the first sample immediately.
 */
#include "ui/tween/kit/KitTweener.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/tween/TweenMath.h"
#include "ui/tween/TweenTemplate.h"

PLAT_REGISTER_COMPONENT(KitTweenPosition);
PLAT_REGISTER_COMPONENT(KitTweenScale);
PLAT_REGISTER_COMPONENT(KitTweenRotation);

void KitTweener::Play(bool forward) {
  direction_ = forward ? 1.0f : -1.0f;
  // Only a stopped tweener is rewound; one that is running just changes direction at its current
  // factor. A tweener stopped at 0.4 goes on from 0.4, while one that finished at 1 and is played
  // forward again starts at 0. The delay is not counted again here, since only ResetToBeginning
  // clears delayStarted_.
  if (!playing_) {
    if (forward && factor_ >= 1) factor_ = 0;
    if (!forward && factor_ <= 0) factor_ = 1;
  }
  playing_ = true;
  enabled(true);
}

void KitTweener::ResetToBeginning() {
  delayStarted_ = false;
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  Sample(factor_);
}

void KitTweener::PlayFromBeginning(bool forward) {
  enabled(true);
  playing_ = false;
  // Must be set before ResetToBeginning, which picks the starting factor from it: 0 for forward, 1
  // for backward.
  direction_ = forward ? 1.0f : -1.0f;
  ResetToBeginning();
  Play(forward);
}

void KitTweener::Sample(float factor) {
  OnSample(OrvTweenBase::GetValueByProgress(factor, method, curve.get(), false));
}

int KitTweener::AddOnFinished(std::function<void()> fn) {
  // 0 means nothing was added. Real tokens start at 1, so passing 0 to RemoveOnFinished matches no
  // slot.
  if (!fn) return 0;
  return AddOnFinished(FinishedFn([fn = std::move(fn)](KitTweener*) { fn(); }));
}

int KitTweener::AddOnFinished(FinishedFn fn) {
  if (!fn) return 0;
  // The slot takes the token before the return statement advances it, so both hold the same
  // number. Tokens are not reused after a removal or a clear.
  finished_.push_back({nextToken_, std::move(fn)});
  return nextToken_++;
}

void KitTweener::SetOnFinished(std::function<void()> fn) {
  finished_.clear();
  AddOnFinished(std::move(fn));
}

void KitTweener::SetOnFinished(FinishedFn fn) {
  finished_.clear();
  AddOnFinished(std::move(fn));
}

void KitTweener::RemoveOnFinished(int token) {
  for (size_t i = 0; i < finished_.size(); ++i)
    if (finished_[i].token == token) {
      finished_.erase(finished_.begin() + i);
      return;
    }
}

void KitTweener::RaiseFinished() {
  auto copy = finished_;  // callbacks may add, remove or replay
  for (auto& s : copy)
    if (s.fn) s.fn(this);
}

void KitTweener::Start() {
  // A tweener that code has already started is left alone, so its direction and progress survive.
  if (playOnStart && !playing_) PlayForward();
}

void KitTweener::Update() {
  if (!playing_) return;
  float dt = ignoreTimeScale ? plat::Time::unscaledDeltaTime() : plat::Time::deltaTime();
  // The delay is loaded on the first update of a run, so a change to delay after that has no
  // effect until the next reset.
  if (!delayStarted_) {
    delayStarted_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time left over after the delay goes into the motion. With 0.1 s left and a frame of 0.25 s,
    // delayLeft_ becomes -0.15 and the tween advances by 0.15 s in this same frame.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  // The share of the run covered by this frame: 0.02 s of a 0.5 s duration adds 0.04 to the
  // factor.
  float step = duration > 0 ? dt / duration : 2.0f;  // no length: straight to the end
  factor_ += step * direction_;
  switch (style) {
    case KitTweenStyle::Once:
      if (factor_ >= 1 || factor_ <= 0) {
        // Any overshoot is cut to the exact end, so 1.04 is sampled as 1. playing_ is cleared
        // before the callbacks, so a callback that calls Play starts a new run that nothing here
        // stops afterwards.
        factor_ = factor_ >= 1 ? 1.0f : 0.0f;
        Sample(factor_);
        playing_ = false;
        RaiseFinished();
        return;
      }
      break;
    case KitTweenStyle::Loop:
      // Subtracting the floor keeps the overshoot in both directions: 1.25 becomes 0.25 and -0.25
      // becomes 0.75. Exactly 1 or 0 is left as it is, so the end pose can be shown.
      if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
      break;
    case KitTweenStyle::PingPong:
      if (factor_ > 1) {
        // Reflects the overshoot back from the end: 1.2 becomes 0.8, now moving backward. The max
        // covers a step longer than a whole run, where 2.5 would give -0.5 and is held at 0.
        factor_ = std::max(0.0f, 2 - factor_);
        direction_ = -direction_;
      } else if (factor_ < 0) {
        factor_ = std::min(1.0f, -factor_);
        direction_ = -direction_;
      }
      break;
  }
  Sample(factor_);
}

void KitTweener::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  // Callbacks added to the source are not carried over, so whoever clones a tweener must add its
  // own.
  finished_.clear();
}

// ---- the three transform tweeners ----

void KitTweenPosition::OnSample(float value) {
  if (!gameObject()) return;
  plat::Vec3 v = tween_math::Lerp(from, to, value);
  if (worldSpace)
    transform().position(v);
  else
    transform().localPosition = v;
}

KitTweenPosition* KitTweenPosition::Begin(plat::GameObject* go, float duration, plat::Vec3 pos, bool worldSpace) {
  auto* tw = GetOrAddExactComponent<KitTweenPosition>(go);
  if (!tw) return nullptr;
  tw->worldSpace = worldSpace;
  // Read in the space that OnSample will write, so the first sample leaves the object where it is.
  tw->from = worldSpace ? go->transform().position() : go->transform().localPosition;
  tw->to = pos;
  tw->duration = duration;
  tw->PlayFromBeginning(true);
  return tw;
}

void KitTweenScale::OnSample(float value) {
  if (gameObject()) transform().localScale = tween_math::Lerp(from, to, value);
}

KitTweenScale* KitTweenScale::Begin(plat::GameObject* go, float duration, plat::Vec3 scale) {
  auto* tw = GetOrAddExactComponent<KitTweenScale>(go);
  if (!tw) return nullptr;
  tw->from = go->transform().localScale;
  tw->to = scale;
  tw->duration = duration;
  tw->PlayFromBeginning(true);
  return tw;
}

void KitTweenRotation::OnSample(float value) {
  // The angles are interpolated as plain numbers, so a turn from 350 to 10 runs backward through
  // 180.
  if (gameObject()) transform().localEulerAngles = tween_math::Lerp(from, to, value);
}

KitTweenRotation* KitTweenRotation::Begin(plat::GameObject* go, float duration, plat::Vec3 angles) {
  auto* tw = GetOrAddExactComponent<KitTweenRotation>(go);
  if (!tw) return nullptr;
  tw->from = go->transform().localEulerAngles;
  tw->to = angles;
  tw->duration = duration;
  tw->PlayFromBeginning(true);
  return tw;
}

// Subclasses call this first and then read their own from and to, whose types differ. The style
// names must stay in the order of KitTweenStyle.
void KitTweener::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "duration", duration);
  ctx.Read(props, "delay", delay);
  ctx.ReadEnum(props, "style", style, {"Once", "Loop", "PingPong"});
  ctx.ReadEnum(props, "method", method, tween_template::kEaseNames);
  tween_template::ReadCurve(props, "curve", curve, ctx);
  ctx.Read(props, "ignoreTimeScale", ignoreTimeScale);
  ctx.Read(props, "playOnStart", playOnStart);
}

void KitTweenPosition::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
  ctx.Read(props, "worldSpace", worldSpace);
}

void KitTweenScale::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}

void KitTweenRotation::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  KitTweener::ReadTemplate(props, ctx);
  ctx.Read(props, "from", from);
  ctx.Read(props, "to", to);
}
