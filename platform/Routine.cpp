/*
 * Advances coroutine routines frame by frame. Step walks from the outer routine down through its
 * children, and a parent resumes only after its child has finished.
 */
#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"

namespace plat {

// The exception stops here: the routine then counts as done, and a parent awaiting it carries on.
void detail::RoutinePromise::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(std::string("routine failed: ") + e.what());
  } catch (...) {
    Debug::LogException("routine failed");
  }
}

// Awaiting moved the child's handle out of its Routine object, so destroying the parent alone
// would leak the child.
void Routine::DestroyChain(detail::RoutineCo h) {
  if (auto c = h.promise().child) DestroyChain(c);
  h.destroy();
}

bool Routine::StepHandle(detail::RoutineCo h, float dt, float unscaledDt, long frame) {
  auto& p = h.promise();
  if (h.done()) return false;
  // Already resumed in this frame, for instance by StartNow, so its wait does not start counting
  // yet.
  if (p.lastResumedFrame == frame) return true;
  if (p.child) {
    if (!p.child.done() && StepHandle(p.child, dt, unscaledDt, frame)) return true;
    DestroyChain(p.child);
    p.child = {};
  }
  if (p.waitSeconds > 0) {
    p.waitSeconds -= p.waitRealtime ? unscaledDt : dt;
    if (p.waitSeconds > 1e-6f) return true;  // float sums of frame times land a hair short
    p.waitSeconds = 0;
  }
  if (p.until) {
    if (!p.until()) return true;
    p.until = nullptr;
  }
  p.lastResumedFrame = frame;
  h.resume();
  return !h.done();
}

bool Routine::StartNow(long frame) {
  if (!h_ || h_.done()) return false;
  h_.promise().lastResumedFrame = frame;
  h_.resume();
  return !h_.done();
}

bool Routine::Step(float dt, float unscaledDt, long frame) {
  if (!h_) return false;
  return StepHandle(h_, dt, unscaledDt, frame);
}

}  // namespace plat
