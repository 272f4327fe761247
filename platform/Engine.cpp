/*
 * Drives the scene frame by frame: Run measures the time and calls Step, which carries it through
 * hooks, component callbacks, timers, fixed steps, destruction and drawing. The callback passes
 * work from a flat snapshot of the components, rebuilt when structureVersion_ and snapshotVersion_
 * differ. Queued destruction waits for ApplyDestroy near the end of Step, so callbacks in the same
 * frame can still meet the object. Time reads the engine's clock fields. Nothing here takes a
 * lock, so the calls belong on one thread.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <thread>

#include "platform/Application.h"
#include "platform/Log.h"

namespace plat {

Engine& Engine::inst() {
  static Engine* e = new Engine();
  return *e;
}

// Inside FixedUpdate this gives the fixed step length, so the same movement code works in both
// kinds of update.
float Time::deltaTime() { return Engine::inst().inFixed_ ? Engine::inst().fixedDeltaTime : Engine::inst().dt_; }
float Time::unscaledDeltaTime() { return Engine::inst().unscaledDt_; }
float Time::fixedDeltaTime() { return Engine::inst().fixedDeltaTime; }
float Time::time() { return Engine::inst().time_; }
float Time::unscaledTime() { return Engine::inst().unscaledTime_; }
// Counts from the construction of the engine object; Reset does not restart it, and timeScale has
// no effect on it.
float Time::realtimeSinceStartup() {
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - Engine::inst().start_).count();
}
long Time::frameCount() { return Engine::inst().frame_; }
float Time::timeScale() { return Engine::inst().timeScale_; }
// Negative scales become 0. The new scale reaches dt_ at the next Step, as the current frame's dt_
// is already computed.
void Time::timeScale(float s) { Engine::inst().timeScale_ = std::max(0.0f, s); }
bool Time::inFixedStep() { return Engine::inst().inFixed_; }

void Engine::Reset() {
  Engine& e = inst();
  // Loops over a copy, because destroying objects may change roots_. The lists are cleared
  // afterwards, which also drops whatever the destruction callbacks queued.
  auto roots = e.roots_;
  for (auto& r : roots) e.DestroyNow(r.get());
  e.roots_.clear();
  e.destroyObjects_.clear();
  e.destroyComponents_.clear();
  e.delayedDestroys_.clear();
  e.timerComponents_.clear();
  e.snapshot_.clear();
  e.snapshotVersion_ = -1;
  e.structureVersion_++;
  // nextHook_ is not reset, so a token from before the reset cannot remove a hook added later.
  e.frameStartHooks_.clear();
  e.drawHooks_.clear();
  e.frame_ = 0;
  e.time_ = e.unscaledTime_ = e.dt_ = e.unscaledDt_ = e.accumulator_ = 0;
  e.timeScale_ = 1;
  e.fixedDeltaTime = 0.02f;
  e.maxFrameTime = 0.25f;
  e.targetFrameRate = 60;
  e.clockValid_ = false;
  Application::ResetQuit();
}

// Walks depth first, an object's components before those of its children, which fixes the order of
// the callbacks. Inactive objects are collected too; the passes check for activity themselves.
static void CollectTree(GameObject* g, std::vector<std::shared_ptr<Component>>& out) {
  if (g->IsDestroyed()) return;
  for (auto& c : g->components()) out.push_back(c);
  for (int i = 0; i < g->childCount(); ++i) CollectTree(g->GetChild(i), out);
}

void Engine::CollectComponents(std::vector<std::shared_ptr<Component>>& out) {
  out.clear();
  for (auto& r : roots_) CollectTree(r.get(), out);
}

size_t Engine::ComponentCount() const {
  std::vector<std::shared_ptr<Component>> all;
  const_cast<Engine*>(this)->CollectComponents(all);
  return all.size();
}

void Engine::Step(float rawDt) {
  // A stall of 1 s counts as maxFrameTime, 0.25 s by default, and a negative time as 0. Scaling
  // comes after the clamp: at timeScale 2 that frame has a dt_ of 0.5 s.
  float dt = std::clamp(rawDt, 0.0f, maxFrameTime);
  ++frame_;
  unscaledDt_ = dt;
  dt_ = dt * timeScale_;
  time_ += dt_;
  unscaledTime_ += dt;

  // Runs a copy, so a hook may add or remove hooks. An added one first runs in the next frame, and
  // a removed one still finishes this pass.
  for (auto hooks = frameStartHooks_; auto& h : hooks) h.fn();

  // Checked after the hooks, so structure changes they make count in this frame.
  if (snapshotVersion_ != structureVersion_) {
    CollectComponents(snapshot_);
    snapshotVersion_ = structureVersion_;
  }
  // Holding the snapshot keeps every component alive through the frame even if destroyed meanwhile.
  auto frameComps = snapshot_;
  // Every due Start runs before the first Update. A component that is inactive now keeps started_
  // false and gets its Start in a later frame, once it is active.
  for (auto& c : frameComps) {
    if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  // The state is tested again before each call, because an earlier callback may have disabled or
  // destroyed the component.
  for (auto& c : frameComps)
    if (!c->destroyed_ && c->started_ && c->isActiveAndEnabled()) c->Update();
  for (auto& c : frameComps)
    if (!c->destroyed_ && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();

  // Routines and delayed calls.
  auto timers = timerComponents_;
  for (auto& w : timers)
    if (auto c = w.lock(); c && !c->destroyed_) c->AdvanceTimers(dt_, unscaledDt_, frame_);
  // Drops components that are gone or have no timers left; RegisterTimers adds them again when
  // needed.
  timerComponents_.erase(std::remove_if(timerComponents_.begin(), timerComponents_.end(),
                                        [](const std::weak_ptr<Component>& w) {
                                          auto c = w.lock();
                                          return !c || c->destroyed_ || !c->HasTimers();
                                        }),
                         timerComponents_.end());

  // Fixed steps from the accumulator; the frame clamp above bounds the number per frame.
  accumulator_ += dt_;
  // Lets rounding pass: 0.0199999 still counts as a full 0.02 step. The subtraction can then leave
  // a tiny negative rest, which is set to 0 after the loop. From an empty accumulator, 0.25 s
  // gives 12 steps and carries 0.01 s over.
  const float eps = 1e-6f;
  while (accumulator_ + eps >= fixedDeltaTime) {
    accumulator_ -= fixedDeltaTime;
    // Checked before each step, as the previous one may have changed the structure. Newly
    // collected components still need started_ to get FixedUpdate.
    if (snapshotVersion_ != structureVersion_) {
      CollectComponents(snapshot_);
      snapshotVersion_ = structureVersion_;
    }
    auto fixedComps = snapshot_;
    inFixed_ = true;
    for (auto& c : fixedComps)
      if (!c->destroyed_ && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    inFixed_ = false;
  }
  if (accumulator_ < 0) accumulator_ = 0;

  // Delays count scaled time, so they stand still at timeScale 0. One that runs out here is queued
  // and applied at once by the next line, before drawing.
  TickDelayedDestroys(dt_);
  ApplyDestroy();

  if (drawing)
    for (auto hooks = drawHooks_; auto& h : hooks) h.fn();
}

void Engine::RunGUI() {
  if (snapshotVersion_ != structureVersion_) {
    CollectComponents(snapshot_);
    snapshotVersion_ = structureVersion_;
  }
  auto comps = snapshot_;
  // Unlike the update passes, this one does not require started_, so OnGUI can come before Start.
  for (auto& c : comps)
    if (!c->destroyed_ && c->isActiveAndEnabled()) c->OnGUI();
}

void Engine::RestartClock() { clockValid_ = false; }

void Engine::Run(const std::function<bool()>& pollEvents) {
  using clock = std::chrono::steady_clock;
  while (!Application::quitRequested()) {
    auto frameStart = clock::now();
    if (pollEvents && !pollEvents()) break;
    float dt;
    auto now = clock::now();
    // Without a valid previous time the frame gets its nominal length, for example 0.02 s at a
    // target of 50.
    if (!clockValid_) {
      dt = targetFrameRate > 0 ? 1.0f / static_cast<float>(targetFrameRate) : 1.0f / 60.0f;
      clockValid_ = true;
    } else {
      dt = std::chrono::duration<float>(now - last_).count();
    }
    last_ = now;
    Step(dt);
    // Sleeps for what remains of the frame, event polling included: at 60 the budget is about 16.7
    // ms, so 5 ms of work leaves 11.7. A target of 0 or less runs without a cap.
    if (targetFrameRate > 0) {
      auto budget = std::chrono::duration<double>(1.0 / targetFrameRate);
      auto spent = clock::now() - frameStart;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
}

void Engine::SendApplicationPause(bool paused) {
  // A list of its own keeps the components alive during the callbacks, whatever they destroy.
  std::vector<std::shared_ptr<Component>> all;
  CollectComponents(all);
  for (auto& c : all)
    if (!c->destroyed_ && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  if (!paused) RestartClock();
}

void Engine::SendApplicationFocus(bool focused) {
  std::vector<std::shared_ptr<Component>> all;
  CollectComponents(all);
  for (auto& c : all)
    if (!c->destroyed_ && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
  if (focused) RestartClock();
}

// Both hook lists share one counter, so a token names a single hook and RemoveHook can search both
// lists with it.
int Engine::AddFrameStartHook(std::function<void()> fn) {
  frameStartHooks_.push_back({nextHook_, std::move(fn)});
  return nextHook_++;
}
int Engine::AddDrawHook(std::function<void()> fn) {
  drawHooks_.push_back({nextHook_, std::move(fn)});
  return nextHook_++;
}
void Engine::RemoveHook(int token) {
  auto pred = [token](const Hook& h) { return h.token == token; };
  frameStartHooks_.erase(std::remove_if(frameStartHooks_.begin(), frameStartHooks_.end(), pred),
                         frameStartHooks_.end());
  drawHooks_.erase(std::remove_if(drawHooks_.begin(), drawHooks_.end(), pred), drawHooks_.end());
}

void Engine::RegisterTimers(Component* c) {
  // One entry per component; a second would advance its timers twice per frame.
  for (auto& w : timerComponents_)
    if (auto s = w.lock(); s.get() == c) return;
  timerComponents_.push_back(c->weak_from_this());
}

// The flag keeps an object from being queued twice. The queue holds weak references, so an object
// freed earlier is simply skipped.
void Engine::QueueDestroy(GameObject* g) {
  if (g->destroyQueued_) return;
  g->destroyQueued_ = true;
  destroyObjects_.push_back(g->weak_from_this());
}

void Engine::QueueDestroy(Component* c) {
  if (c->destroyQueued_) return;
  c->destroyQueued_ = true;
  destroyComponents_.push_back(c->weak_from_this());
}

void Engine::TickDelayedDestroys(float dt) {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    auto& d = delayedDestroys_[i];
    d.remaining -= dt;
    auto g = d.obj.lock();
    if (!g || g->destroyed_) {
      // Erasing moves the next entry to index i, so i is not advanced here.
      delayedDestroys_.erase(delayedDestroys_.begin() + i);
      continue;
    }
    if (d.remaining <= 0) {
      QueueDestroy(g.get());
      delayedDestroys_.erase(delayedDestroys_.begin() + i);
      continue;
    }
    ++i;
  }
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->enabledCalled_) {
    // Cleared before the callback, so OnDisable is not sent twice. destroyed_ is likewise set
    // before OnDestroy, which makes a nested call return at once. A component that was not awoken
    // gets no OnDestroy.
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  c->destroyed_ = true;
  c->KillTimers();
  if (c->awoken_) c->OnDestroy();
}

void Engine::DestroyNow(GameObject* g) {
  if (g->destroyed_) return;
  // Detaching may drop the last reference held by the scene; this one keeps g valid to the end of
  // the function.
  auto keep = g->shared_from_this();
  // OnDisable for everything that is enabled, then OnDestroy, children before their parent's removal.
  if (g->activeInHierarchy()) g->PropagateActive(false);
  auto kids = g->children_;
  for (auto& ch : kids) DestroyNow(ch.get());
  auto comps = g->components_;
  for (auto& c : comps) DestroyComponentNow(c.get());
  g->destroyed_ = true;
  g->DetachFromParent();
  g->components_.clear();
  structureVersion_++;
}

void Engine::ApplyDestroy() {
  bool any = false;
  // Destruction callbacks may queue more; loop until quiet.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    // Takes the batch out first, so callbacks queue into an empty list that the outer loop picks
    // up on its next round.
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& w : comps)
      if (auto c = w.lock()) {
        DestroyComponentNow(c.get());
        // A destroyed owner has already emptied its component list.
        if (auto* owner = c->owner_; owner && !owner->destroyed_) {
          auto& list = owner->components_;
          list.erase(std::remove(list.begin(), list.end(), c), list.end());
        }
        any = true;
      }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& w : objs)
      if (auto g = w.lock()) {
        DestroyNow(g.get());
        any = true;
      }
  }
  if (any) {
    structureVersion_++;
    // The snapshot holds shared pointers, so clearing it lets destroyed components be freed.
    snapshot_.clear();
    snapshotVersion_ = -1;
  }
}

}  // namespace plat
