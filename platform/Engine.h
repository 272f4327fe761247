// The frame driver: per frame it dispatches input, runs Start/Update, advances routines and delayed calls, runs
// fixed steps of 0.02 s from an accumulator, applies deferred destruction, then draws. Tests call Step(dt).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Scene.h"

namespace plat {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();          // scaled seconds since the engine started
  static float unscaledTime();  // unscaled seconds since the engine started
  static float realtimeSinceStartup();
  static long frameCount();
  static float timeScale();
  static void timeScale(float s);
  static bool inFixedStep();
};

class Engine {
 public:
  static Engine& inst();
  // Destroys every scene object and resets clocks (tests, or a fresh start).
  static void Reset();

  // One frame of dt seconds (clamped to maxFrameTime).
  void Step(float dt);
  // Runs frames from the steady clock until Application::Quit, at most targetFrameRate per second.
  // pollEvents runs at the start of every frame (input, window events) and returns false to stop.
  void Run(const std::function<bool()>& pollEvents);
  // After a pause or focus loss the clock restarts without a catch-up burst.
  void RestartClock();

  // Engine notifications forwarded to every component.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // Hooks: input dispatch runs first in a frame; draw runs last; gui runs the debug pass inside draw.
  int AddFrameStartHook(std::function<void()> fn);
  int AddDrawHook(std::function<void()> fn);
  void RemoveHook(int token);
  // Runs every component's OnGUI (called by the drawing layer during its pass).
  void RunGUI();

  int targetFrameRate = 60;
  // Off while the window cannot be seen (hidden or minimised): frames still step, nothing is drawn.
  bool drawing = true;
  float fixedDeltaTime = 0.02f;
  float maxFrameTime = 0.25f;

  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  long frameCount() const { return frame_; }
  // Number of live components (for benchmarks and leak checks).
  size_t ComponentCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Time;
  Engine() = default;
  void CollectComponents(std::vector<std::shared_ptr<Component>>& out);
  void QueueDestroy(GameObject* g);
  void QueueDestroy(Component* c);
  void ApplyDestroy();
  void DestroyNow(GameObject* g);
  void DestroyComponentNow(Component* c);
  void RegisterTimers(Component* c);
  void TickDelayedDestroys(float dt);

  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::weak_ptr<GameObject>> destroyObjects_;
  std::vector<std::weak_ptr<Component>> destroyComponents_;
  struct DelayedDestroy {
    std::weak_ptr<GameObject> obj;
    float remaining;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::weak_ptr<Component>> timerComponents_;
  long structureVersion_ = 0;
  long snapshotVersion_ = -1;
  std::vector<std::shared_ptr<Component>> snapshot_;

  struct Hook {
    int token;
    std::function<void()> fn;
  };
  std::vector<Hook> frameStartHooks_, drawHooks_;
  int nextHook_ = 1;

  long frame_ = 0;
  float time_ = 0, unscaledTime_ = 0, dt_ = 0, unscaledDt_ = 0, accumulator_ = 0, timeScale_ = 1;
  bool inFixed_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_{};
  bool clockValid_ = false;
};

}  // namespace plat
