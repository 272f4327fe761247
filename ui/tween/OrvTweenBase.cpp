/*
 * Runs the clock shared by the tweens: curTime becomes a progress from 0 to 1, easing turns that
 * into a value, and the virtual DoUpdate hands it to the subclass. Play and PlayToward set the
 * clock and may apply a first step; Update then advances it and, once delay plus duration has
 * passed, ends or repeats the run by playType. curProgress is stored before reversal, so it has a
 * meaning only together with isRever, as in Position.
 */
#include "ui/tween/OrvTweenBase.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Template.h"
#include "ui/tween/TweenTemplate.h"

namespace {
constexpr float kPi = 3.1415927f;

float Clamp01(float v) {
  if (!(v > 0)) return 0;  // also NaN
  return v > 1 ? 1 : v;
}

// Four parabolas of equal steepness that meet at height 1. The first rises from 0 and reaches 1 at
// p = 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375 at their middles, and the last
// returns to 1 at p = 1.
float Bounce(float p) {
  const float k = OrvTweenBase::boundTemp;
  if (p < OrvTweenBase::boundTemp1) return k * p * p;
  if (p < OrvTweenBase::boundTemp2) {
    float q = p - OrvTweenBase::boundTemp3;
    return k * q * q + 0.75f;
  }
  if (p < OrvTweenBase::boundTemp6) {
    float q = p - OrvTweenBase::boundTemp4;
    return k * q * q + 0.9375f;
  }
  float q = p - OrvTweenBase::boundTemp5;
  return k * q * q + 0.984375f;
}
}  // namespace

float OrvTweenBase::GetEaseInVal(float p) { return p * p; }
float OrvTweenBase::GetEaseOutVal(float p) { return 1 - (1 - p) * (1 - p); }
// Two mirrored halves that join at 0.5: p = 0.25 gives 0.125 and p = 0.75 gives 0.875.
float OrvTweenBase::GetEaseInOutVal(float p) {
  if (p < 0.5f) return 0.5f * (2 * p) * (2 * p);
  float q = 1 - 2 * (p - 0.5f);
  return 0.5f * (1 - q * q) + 0.5f;
}
float OrvTweenBase::GetEaseInSineVal(float p) { return 1 - std::cos(p * kPi / 2); }
float OrvTweenBase::GetEaseOutSineVal(float p) { return std::sin(p * kPi / 2); }
float OrvTweenBase::GetEaseInOutSineVal(float p) { return -0.5f * (std::cos(p * kPi) - 1); }
float OrvTweenBase::GetEaseInBounceVal(float p) { return 1 - Bounce(1 - p); }
float OrvTweenBase::GetEaseOutBounceVal(float p) { return Bounce(p); }
float OrvTweenBase::GetEaseInOutBounceVal(float p) {
  if (p < 0.5f) return 0.5f * (1 - Bounce(1 - 2 * p));
  return 0.5f * Bounce(2 * p - 1) + 0.5f;
}
// Leaves the 0 to 1 range on purpose of the formula: p = 0.5 gives about -0.088, so targets must
// accept values a little beyond from.
float OrvTweenBase::GetBackInVal(float p) {
  const float s = backTemp;
  return p * p * ((s + 1) * p - s);
}
float OrvTweenBase::GetBackOutVal(float p) {
  const float s = backTemp;
  float r = p - 1;
  return r * r * ((s + 1) * r + s) + 1;
}
float OrvTweenBase::GetBackInOutVal(float p) {
  const float s2 = backTemp * backTemp2;
  float a = 2 * p;
  if (a < 1) return 0.5f * a * a * ((s2 + 1) * a - s2);
  float b = a - 2;
  return 0.5f * (b * b * ((s2 + 1) * b + s2) + 2);
}

float OrvTweenBase::GetValueByProgress(float p, EaseType easeType, const AnimationCurve* curve, bool isRever) {
  // Reversal comes before easing, so a backward run retraces the same curve: EaseIn at progress
  // 0.25 gives 0.75 * 0.75 = 0.5625.
  if (isRever) p = 1 - p;
  switch (easeType) {
    case EaseType::Line: return p;
    case EaseType::EaseIn: return GetEaseInVal(p);
    case EaseType::EaseOut: return GetEaseOutVal(p);
    case EaseType::EaseInOut: return GetEaseInOutVal(p);
    case EaseType::EaseInSine: return GetEaseInSineVal(p);
    case EaseType::EaseOutSine: return GetEaseOutSineVal(p);
    case EaseType::EaseInOutSine: return GetEaseInOutSineVal(p);
    case EaseType::EaseInBounce: return GetEaseInBounceVal(p);
    case EaseType::EaseOutBounce: return GetEaseOutBounceVal(p);
    case EaseType::EaseInOutBounce: return GetEaseInOutBounceVal(p);
    case EaseType::BackIn: return GetBackInVal(p);
    case EaseType::BackOut: return GetBackOutVal(p);
    case EaseType::BackInOut: return GetBackInOutVal(p);
    case EaseType::CustomCurve: return curve ? curve->Evaluate(p) : 0;
  }
  return 0;
}

float OrvTweenBase::ProgressAt(float t) const {
  // Handled apart to avoid dividing by zero. Otherwise, with delay 1 and duration 2, time 2 gives
  // progress 0.5.
  if (duration <= 0) return t >= delay ? 1.0f : 0.0f;
  return Clamp01((t - delay) / duration);
}

float OrvTweenBase::getCurrentProgress() const { return ProgressAt(curTime); }
float OrvTweenBase::getCurrentValue() const {
  return GetValueByProgress(getCurrentProgress(), easeType, customCurve.get(), isRever);
}

void OrvTweenBase::ResetToFrom() { plat::Debug::LogError("错误，子类未实现"); }
void OrvTweenBase::SetToTarget() { plat::Debug::LogError("错误，子类未实现"); }

void OrvTweenBase::ApplyStep(float progress) {
  curProgress = progress;
  curValue = GetValueByProgress(progress, easeType, customCurve.get(), isRever);
  DoUpdate(curProgress, curValue);
}

void OrvTweenBase::RaiseEnd() {
  auto cb = OnEnd;  // the callback may replace OnEnd while it runs
  if (cb) cb(this);
  // Working on a copy means a listener removed during this round is still called in it, and one
  // added waits for the next end.
  auto listeners = endListeners_;  // and listeners may add, remove or replay
  for (auto& l : listeners)
    if (l.fn) l.fn(this);
}

int OrvTweenBase::AddOnEnd(EndFn fn) {
  // Real tokens start at 1, so 0 matches no listener in RemoveOnEnd.
  if (!fn) return 0;
  endListeners_.push_back({nextEndToken_, std::move(fn)});
  return nextEndToken_++;
}

void OrvTweenBase::RemoveOnEnd(int token) {
  for (size_t i = 0; i < endListeners_.size(); ++i)
    if (endListeners_[i].token == token) {
      endListeners_.erase(endListeners_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void OrvTweenBase::PlayToward(bool forward) {
  float at = Position();
  if (!isPlaying && (forward ? at >= 1 : at <= 0)) at = forward ? 0 : 1;
  isRever = !forward;
  // Converts the position into progress along the new direction. Turning back at position 0.3
  // gives p = 0.7, which reversal maps to 0.3 again, and 0.3 of the duration is left to run.
  const float p = forward ? at : 1 - at;
  enabled(true);
  isPlaying = true;
  curFrame = 0;
  // From the very start the delay is waited as in Play; midway it has been already.
  curTime = p > 0 ? delay + p * duration : 0;
  if (curTime >= delay) ApplyStep(ProgressAt(curTime));
}

void OrvTweenBase::Play() {
  isPlaying = true;
  curTime = 0;
  curFrame = 0;
  if (delay > 0) return;
  ApplyStep(ProgressAt(0));
}

void OrvTweenBase::Play(float second, EndFn onEnd, float delaySec) {
  duration = second;
  delay = delaySec;
  OnEnd = std::move(onEnd);
  Play();
}

void OrvTweenBase::Stop() { Stop(false); }

void OrvTweenBase::Stop(bool excuteEnd) {
  isPlaying = false;
  if (excuteEnd) RaiseEnd();
}

void OrvTweenBase::Continue() { isPlaying = true; }

void OrvTweenBase::StopAndEnd(bool excuteEnd) {
  isPlaying = false;
  // The clock is moved to the end as well, so getCurrentProgress agrees with the step applied. On
  // a reversed tween progress 1 is eased as 0, the start side.
  curTime = duration + delay;
  ApplyStep(1);
  if (excuteEnd) RaiseEnd();
}

void OrvTweenBase::DoUpdate(float progress, float value) {
  auto cb = OnUpdate;
  if (cb) cb(this, progress, value);
}

void OrvTweenBase::Start() {
  // The callback is passed by value, so OnEnd is still intact when Play assigns it back.
  if (autoPlay) Play(duration, OnEnd, delay);
}

void OrvTweenBase::Update() {
  if (!isPlaying) return;
  curTime += ignoreTimeScale ? plat::Time::unscaledDeltaTime() : plat::Time::deltaTime();
  // Nothing is applied before the delay has passed, so the object keeps its state until then.
  if (curTime < delay) return;
  curFrame += 1;
  // The end test below is skipped on these frames too, so a run may finish a few frames late;
  // ProgressAt clamps, so its last step still has progress 1.
  if (curFrame < updateFrequency) return;
  curFrame = 0;
  ApplyStep(ProgressAt(curTime));
  if (!isPlaying || curTime < duration + delay) return;  // a step callback may have stopped it
  float t = curTime;
  switch (playType) {
    case PlayType::Onece: Stop(true); break;
    case PlayType::Loop:
      Stop(true);
      Play();
      break;
    case PlayType::LoopIgnoreDelay:
      Stop(true);
      Play();
      curTime = 2 * delay + duration - t;
      break;
    case PlayType::Pingpong:
      Stop(true);
      // Flipped before Play so that the next leg begins where this one ended: progress 1 forward
      // and progress 0 reversed ease to the same value.
      isRever = !isRever;
      Play();
      // Skips the delay between legs; only the first leg waits for it.
      curTime = delay;
      break;
  }
}

void OrvTweenBase::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  // Callbacks belong to whoever set them on the original, so the copy must not call them.
  OnUpdate = nullptr;
  OnEnd = nullptr;
  endListeners_.clear();
}

void OrvTweenBase::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  tween_template::ReadCurve(props, "customCurve", customCurve, ctx);
  ctx.ReadEnum(props, "playType", playType, {"Onece", "Loop", "LoopIgnoreDelay", "Pingpong"});
  ctx.Read(props, "isRever", isRever);
  ctx.Read(props, "updateFrequency", updateFrequency);
  ctx.ReadEnum(props, "spaceType", spaceType, {"Local", "World"});
  ctx.ReadEnum(props, "easeType", easeType, tween_template::kEaseNames);
  ctx.Read(props, "duration", duration);
  ctx.Read(props, "delay", delay);
  ctx.Read(props, "autoPlay", autoPlay);
  ctx.Read(props, "ignoreTimeScale", ignoreTimeScale);
}
