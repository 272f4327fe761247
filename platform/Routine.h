// Stepwise routines as C++20 coroutines: `co_await NextFrame{}`, `co_await Seconds{t}`, `co_await Until{f}`,
// and `co_await OtherRoutine()` to run a nested routine to its end.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace plat {

class Routine;

namespace detail {
struct RoutinePromise;
using RoutineCo = std::coroutine_handle<RoutinePromise>;

struct RoutinePromise {
  // What the routine waits for before its next resume.
  float waitSeconds = 0;
  bool waitRealtime = false;
  std::function<bool()> until;
  RoutineCo child;  // a nested routine that must finish first
  long lastResumedFrame = -1;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};
}  // namespace detail

class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  Routine() = default;
  explicit Routine(detail::RoutineCo h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  // Advances one frame: resumes when the current wait is over. Returns true while the routine still runs.
  bool Step(float dt, float unscaledDt, long frame);
  // Runs the routine up to its first wait, counting as its resume for this frame.
  bool StartNow(long frame);

  // Awaiting a routine runs it as a child to its end.
  bool await_ready() const noexcept { return done(); }
  // The child starts at once (symmetric transfer) and the parent resumes when it has finished.
  std::coroutine_handle<> await_suspend(detail::RoutineCo parent) noexcept {
    auto c = std::exchange(h_, {});
    parent.promise().child = c;
    c.promise().lastResumedFrame = parent.promise().lastResumedFrame;
    return c;
  }
  void await_resume() const noexcept {}

 private:
  void Destroy() {
    if (h_) {
      DestroyChain(h_);
      h_ = {};
    }
  }
  static void DestroyChain(detail::RoutineCo h);
  static bool StepHandle(detail::RoutineCo h, float dt, float unscaledDt, long frame);
  detail::RoutineCo h_;
};

inline Routine detail::RoutinePromise::get_return_object() { return Routine(RoutineCo::from_promise(*this)); }

// Resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCo h) noexcept {}
  void await_resume() const noexcept {}
};

// Resume once this many seconds of scaled game time have passed.
struct Seconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCo h) noexcept {
    h.promise().waitSeconds = seconds;
    h.promise().waitRealtime = false;
  }
  void await_resume() const noexcept {}
};

// Resume once this many seconds of real (unscaled) time have passed.
struct SecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCo h) noexcept {
    h.promise().waitSeconds = seconds;
    h.promise().waitRealtime = true;
  }
  void await_resume() const noexcept {}
};

// Resume on the first frame the condition holds (checked once per frame).
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(detail::RoutineCo h) noexcept { h.promise().until = std::move(condition); }
  void await_resume() const noexcept {}
};

// Identifies a started routine, so it can be stopped.
struct RoutineHandle {
  long id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace plat
