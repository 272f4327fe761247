// The UI tween kit: small tweeners that play forward or backward between two values while enabled, with
// reset to the beginning and finished callbacks. Screens, transitions and effects use them for canned motion.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/tween/OrvTweenBase.h"

// Once: stop at the end. Loop: start again from the beginning. PingPong: turn round at each end.
enum class KitTweenStyle { Once = 0, Loop = 1, PingPong = 2 };

class KitTweener : public plat::Component {
 public:
  using FinishedFn = std::function<void(KitTweener*)>;

  float duration = 1;
  float delay = 0;
  KitTweenStyle style = KitTweenStyle::Once;
  EaseType method = EaseType::Line;
  // Used when method is CustomCurve.
  std::shared_ptr<AnimationCurve> curve;
  // UI motion runs on real time by default, so it keeps going while game time is scaled or paused.
  bool ignoreTimeScale = true;
  // Play forward from the start notification on (set by templates for looping decorations).
  bool playOnStart = false;

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Plays toward the end (forward) or the beginning (backward) from the current point; a stopped tweener
  // already at that end starts over from the other end.
  void Play(bool forward);
  // Turns round and plays the other way.
  void Toggle() { Play(direction_ < 0); }
  // Back to the beginning of the current direction (0 forward, 1 backward), applied at once; the delay
  // counts again.
  void ResetToBeginning();
  // Enables the tweener, resets it to the beginning of that direction and plays it from there.
  void PlayFromBeginning(bool forward);
  // Stops where it is; finished callbacks are not raised.
  void Stop() { playing_ = false; }
  // Applies a factor (0 = from, 1 = to) through the easing.
  void Sample(float factor);

  bool isPlaying() const { return playing_; }
  float tweenFactor() const { return factor_; }
  bool playingForward() const { return direction_ > 0; }

  // Finished callbacks, raised in the order added each time a Once run ends. Tokens remove them.
  int AddOnFinished(std::function<void()> fn);
  int AddOnFinished(FinishedFn fn);
  void SetOnFinished(std::function<void()> fn);
  void SetOnFinished(FinishedFn fn);
  void RemoveOnFinished(int token);
  void ClearOnFinished() { finished_.clear(); }
  int OnFinishedCount() const { return static_cast<int>(finished_.size()); }
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  // Applies the eased value (from + (to - from) * value) to the target.
  virtual void OnSample(float value) = 0;
  void Start() override;
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void RaiseFinished();
  struct Slot {
    int token;
    FinishedFn fn;
  };
  std::vector<Slot> finished_;
  int nextToken_ = 1;
  float factor_ = 0;
  float direction_ = 1;
  float delayLeft_ = 0;
  bool playing_ = false;
  bool delayStarted_ = false;
};

// Moves the local position, or the world position with worldSpace.
class KitTweenPosition : public KitTweener {
  PLAT_COMPONENT(KitTweenPosition)
 public:
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  plat::Vec3 from{};
  plat::Vec3 to{};
  bool worldSpace = false;
  // The object's position tweener (added when missing) from where it is to pos, played from its beginning.
  static KitTweenPosition* Begin(plat::GameObject* go, float duration, plat::Vec3 pos, bool worldSpace = false);

 protected:
  void OnSample(float value) override;
};

class KitTweenScale : public KitTweener {
  PLAT_COMPONENT(KitTweenScale)
 public:
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  plat::Vec3 from{1, 1, 1};
  plat::Vec3 to{1, 1, 1};
  static KitTweenScale* Begin(plat::GameObject* go, float duration, plat::Vec3 scale);

 protected:
  void OnSample(float value) override;
};

// Local Euler angles in degrees.
class KitTweenRotation : public KitTweener {
  PLAT_COMPONENT(KitTweenRotation)
 public:
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  plat::Vec3 from{};
  plat::Vec3 to{};
  static KitTweenRotation* Begin(plat::GameObject* go, float duration, plat::Vec3 angles);

 protected:
  void OnSample(float value) override;
};
