// Base of every tween component: delay, duration, easing, repetition and per-frame application of a progress.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/tween/AnimationCurve.h"

// What happens when a run ends.
enum class PlayType { Onece = 0, Loop = 1, LoopIgnoreDelay = 2, Pingpong = 3 };
// Local or world space, for position and rotation tweens.
enum class SpaceType { Local = 0, World = 1 };
enum class EaseType {
  Line = 0,
  EaseIn = 1,
  EaseOut = 2,
  EaseInOut = 3,
  EaseInSine = 4,
  EaseOutSine = 5,
  EaseInOutSine = 6,
  EaseInBounce = 7,
  EaseOutBounce = 8,
  EaseInOutBounce = 9,
  BackIn = 10,
  BackOut = 11,
  BackInOut = 12,
  CustomCurve = 13,
};

class OrvTweenBase : public plat::Component {
  PLAT_COMPONENT(OrvTweenBase)
 public:
  using EndFn = std::function<void(OrvTweenBase*)>;
  using UpdateFn = std::function<void(OrvTweenBase*, float progress, float value)>;

  static constexpr float backTemp = 1.70158f;
  static constexpr float backTemp2 = 1.525f;
  static constexpr float boundTemp = 7.5625f;
  static constexpr float boundTemp1 = 1 / 2.75f;
  static constexpr float boundTemp2 = 2 / 2.75f;
  static constexpr float boundTemp3 = 1.5f / 2.75f;
  static constexpr float boundTemp4 = 2.25f / 2.75f;
  static constexpr float boundTemp5 = 2.625f / 2.75f;
  static constexpr float boundTemp6 = 2.5f / 2.75f;

  // Curve for CustomCurve easing; shared by copies.
  std::shared_ptr<AnimationCurve> customCurve;
  PlayType playType = PlayType::Onece;
  // Run backwards: progress p is used as 1 - p.
  bool isRever = false;
  // Raised on every applied step.
  UpdateFn OnUpdate;
  // Raised when a run ends (every run when looping).
  EndFn OnEnd;
  // Apply a step only every n-th frame; time keeps running in between.
  int updateFrequency = 1;
  SpaceType spaceType = SpaceType::Local;
  EaseType easeType = EaseType::Line;
  bool isPlaying = false;
  float duration = 0.2f;
  float delay = 0;
  bool autoPlay = false;
  // Run on real time rather than game time (unaffected by Time::timeScale).
  bool ignoreTimeScale = false;
  float curTime = 0;
  float curProgress = 0;
  float curValue = 0;
  int curFrame = 0;

  // Apply progress and value 0 (the start) or 1 (the target); subclasses implement them.
  virtual void ResetToFrom();
  virtual void SetToTarget();
  // Start or restart with the current settings; without a delay the first step is applied at once.
  virtual void Play();
  virtual void Play(float second, EndFn onEnd, float delay = 0);
  virtual void Stop();
  virtual void Stop(bool excuteEnd);
  // Resume from the stored time.
  virtual void Continue();
  // Plays toward the target (forward) or back toward the start from where the tween stands, so a run
  // turned round midway does not jump; a tween stopped at that end already starts over from the other end.
  // Enables the component.
  void PlayToward(bool forward);
  // Where the tween stands between its start (0) and its target (1), whichever way it runs.
  float Position() const { return isRever ? 1 - curProgress : curProgress; }
  // Stop at the end state (progress 1) and raise OnEnd when asked.
  virtual void StopAndEnd(bool excuteEnd);
  // Raises OnUpdate; subclasses call it first, then apply value to their target.
  virtual void DoUpdate(float progress, float value);

  void ResetToBeginning() { ResetToFrom(); }

  // More end callbacks beside OnEnd, raised after it in the order added, each time a run ends. The token
  // removes one; a copy of the object starts with none.
  int AddOnEnd(EndFn fn);
  void RemoveOnEnd(int token);
  float getCurrentProgress() const;
  float getCurrentValue() const;

  // Eased value of a progress; unknown easing values and a missing custom curve give 0.
  static float GetValueByProgress(float progress, EaseType easeType, const AnimationCurve* curve, bool isRever);
  static float GetValueByProgress(float progress, EaseType easeType, const std::shared_ptr<AnimationCurve>& curve,
                                  bool isRever) {
    return GetValueByProgress(progress, easeType, curve.get(), isRever);
  }
  static float GetEaseInVal(float p);
  static float GetEaseOutVal(float p);
  static float GetEaseInOutVal(float p);
  static float GetEaseInSineVal(float p);
  static float GetEaseOutSineVal(float p);
  static float GetEaseInOutSineVal(float p);
  static float GetEaseInBounceVal(float p);
  static float GetEaseOutBounceVal(float p);
  static float GetEaseInOutBounceVal(float p);
  static float GetBackInVal(float p);
  static float GetBackOutVal(float p);
  static float GetBackInOutVal(float p);

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  // The body every kind's starter shares: from, to and easing (and the space, in the first form) set on tw,
  // then played; nullptr passes through.
  template <typename T, typename V>
  static T* Setup(T* tw, const V& start, const V& target, float second, EndFn onEnd, float delay, SpaceType spaceType,
                  EaseType easeType) {
    if (tw) tw->spaceType = spaceType;
    return Setup(tw, start, target, second, std::move(onEnd), delay, easeType);
  }
  template <typename T, typename V>
  static T* Setup(T* tw, const V& start, const V& target, float second, EndFn onEnd, float delay, EaseType easeType) {
    if (!tw) return nullptr;
    tw->from = start;
    tw->to = target;
    tw->easeType = easeType;
    tw->Play(second, std::move(onEnd), delay);
    return tw;
  }

  void Start() override;
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
  // Progress at a time since Play: clamp01((t - delay) / duration); a run of no length is done once the delay
  // has passed.
  float ProgressAt(float t) const;
  void ApplyStep(float progress);
  void RaiseEnd();

 private:
  struct EndSlot {
    int token;
    EndFn fn;
  };
  std::vector<EndSlot> endListeners_;
  int nextEndToken_ = 1;
};
