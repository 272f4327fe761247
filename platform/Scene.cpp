/*
 * Builds and walks the tree of scene objects, places each object in its parent's space, and
 * delivers the wake, enable and disable callbacks of components. A parent, or the engine's root
 * list, owns its children through shared pointers, while the link back up is a raw pointer, so
 * both must change together. SetActive and SetParent call PropagateActive only when the state in
 * the hierarchy has really flipped. Routines and delayed calls sit in lists on each component,
 * which AdvanceTimers steps and sweeps. Callbacks may edit these lists during a walk, so the loops
 * that run them use copies, or indexes and handles.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace plat {

// ---- Transform ----

Transform* Transform::parent() const { return owner_ && owner_->parent() ? &owner_->parent()->transform() : nullptr; }

// Turns the point about z only, with positive degrees taking x towards y: (1, 0) by 90 becomes (0,
// 1).
static Vec3 Rotate(const Vec3& v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * 3.14159265358979f / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Recurses up to the root and caches nothing, so a change in an ancestor's size shows at once.
// With a parent 200 wide, anchors 0 to 1 and sizeDelta.x of -20, the width is 200 * 1 - 20 = 180.
// When both anchors are equal, the parent's size drops out.
Vec2 Transform::rectSize() const {
  auto* p = parent();
  if (!p) return sizeDelta;
  Vec2 ps = p->rectSize();
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// The pivot picks a point between the two anchors, which is then measured from the parent's pivot.
// For a parent 200 wide with pivot 0.5, both anchors at 0 give (0 - 0.5) * 200 = -100, the
// parent's edge on the low side.
Vec2 Transform::anchorOffset() const {
  auto* p = parent();
  if (!p) return {};
  Vec2 ps = p->rectSize();
  float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {(ax - p->pivot.x) * ps.x, (ay - p->pivot.y) * ps.y};
}

// Applies scale, then rotation, then the offset in the parent, and repeats this up the chain.
// InverseTransformPoint undoes the same steps in reverse, so a change to the order here must be
// mirrored there.
Vec3 Transform::TransformPoint(const Vec3& local) const {
  Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  Vec3 r = Rotate(scaled, localEulerAngles.z);
  Vec2 off = anchorOffset();
  Vec3 inParent{r.x + localPosition.x + off.x, r.y + localPosition.y + off.y, r.z + localPosition.z};
  if (auto* p = parent()) return p->TransformPoint(inParent);
  return inParent;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  Vec3 inParent = world;
  if (auto* p = parent()) inParent = p->InverseTransformPoint(world);
  Vec2 off = anchorOffset();
  Vec3 d{inParent.x - localPosition.x - off.x, inParent.y - localPosition.y - off.y, inParent.z - localPosition.z};
  Vec3 r = Rotate(d, -localEulerAngles.z);
  // A zero scale can't be undone, so it divides as 1. The result stays finite, but TransformPoint
  // may not lead back to the same point.
  auto safe = [](float v) { return v == 0 ? 1.0f : v; };
  return {r.x / safe(localScale.x), r.y / safe(localScale.y), r.z / safe(localScale.z)};
}

// The object's own rotation and scale play no part, since they act around its origin; only its
// ancestors' do.
Vec3 Transform::position() const {
  if (auto* p = parent()) {
    Vec2 off = anchorOffset();
    return p->TransformPoint({localPosition.x + off.x, localPosition.y + off.y, localPosition.z});
  }
  return localPosition;
}

void Transform::position(const Vec3& world) {
  if (auto* p = parent()) {
    Vec3 l = p->InverseTransformPoint(world);
    Vec2 off = anchorOffset();
    // Takes off the anchor offset that position() adds, so reading the position back gives the
    // same point, apart from rounding, unless an ancestor has a zero scale.
    localPosition = {l.x - off.x, l.y - off.y, l.z};
  } else {
    localPosition = world;
  }
}

// A plain sum that is not wrapped: 270 under a parent at 180 gives 450.
float Transform::worldRotationZ() const {
  float z = localEulerAngles.z;
  for (auto* p = parent(); p; p = p->parent()) z += p->localEulerAngles.z;
  return z;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate for a rotated object
// under a parent with unequal x and y scale.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (auto* p = parent(); p; p = p->parent()) {
    s.x *= p->localScale.x;
    s.y *= p->localScale.y;
    s.z *= p->localScale.z;
  }
  return s;
}

// ---- Component ----

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const {
  // Static, so the returned reference stays valid when there is no owner.
  static const std::string empty;
  return owner_ ? owner_->name() : empty;
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

// While the object is inactive only the flag changes; PropagateActive reads it when the object
// wakes and calls OnEnable then.
void Component::enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return;
  if (e && awoken_ && !enabledCalled_) {
    // Set before the callback, so an OnEnable that disables the component again still gets its
    // matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

// Gives an empty handle when nothing was started. A routine that finishes within its first run
// still returns a filled handle, but no live entry matches it any more.
RoutineHandle Component::StartCoroutine(Routine routine, const std::string& name) {
  if (!routine.valid() || destroyed_) return {};
  if (owner_ && !owner_->activeInHierarchy()) {
    Debug::LogWarning("routine not started: object is inactive: " + owner_->name());
    return {};
  }
  RoutineHandle h{nextRoutineId_++};
  routines_.push_back({h, std::move(routine), name});
  Engine::inst().RegisterTimers(this);
  // Run up to the first wait now; the routine may finish (or stop routines) while it runs.
  long frame = Engine::inst().frame_;
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].handle == h) {
      // Taken out of the list while it runs, because it may start other routines and make
      // routines_ reallocate. The slot is then looked up again by handle; if the routine was
      // stopped meanwhile there is no match, and it ends with this local.
      Routine r = std::move(routines_[i].routine);
      bool running = r.StartNow(frame);
      for (auto& rr : routines_)
        if (rr.handle == h) {
          if (running) rr.routine = std::move(r);
          break;
        }
      // This only clears the handle. Erasing the entry here could shift the list under an
      // AdvanceTimers loop further up the stack.
      if (!running) StopCoroutine(h);
      break;
    }
  }
  return h;
}

void Component::StopCoroutine(const std::string& name) {
  for (auto& r : routines_)
    if (r.name == name) r.handle = {};  // removed at the next advance; its frame is destroyed then
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (!handle) return;
  for (auto& r : routines_)
    if (r.handle == handle) r.handle = {};
}

void Component::StopAllCoroutines() {
  for (auto& r : routines_) r.handle = {};
}

int Component::RunningRoutineCount() const {
  int n = 0;
  for (auto& r : routines_)
    if (r.handle && r.routine.valid()) ++n;
  return n;
}

void Component::Invoke(std::function<void()> fn, float delay, const std::string& name) {
  InvokeRepeating(std::move(fn), delay, 0, name);
}

// Even with a delay of 0, fn is not called here but from AdvanceTimers. A repeatRate of 0 or less
// gives a single call, which is what Invoke relies on.
void Component::InvokeRepeating(std::function<void()> fn, float delay, float repeatRate, const std::string& name) {
  if (destroyed_ || !fn) return;
  delayed_.push_back({name, delay, repeatRate, std::move(fn)});
  Engine::inst().RegisterTimers(this);
}

// Only marks the entries, since a delayed call may cancel others while AdvanceTimers is walking
// the list.
void Component::CancelInvoke(const std::string& name) {
  for (auto& d : delayed_)
    if (d.name == name) d.cancelled = true;
}

void Component::CancelInvoke() {
  for (auto& d : delayed_) d.cancelled = true;
}

bool Component::IsInvoking(const std::string& name) const {
  for (auto& d : delayed_)
    if (!d.cancelled && d.name == name) return true;
  return false;
}

void Component::AdvanceTimers(float dt, float unscaledDt, long frame) {
  // Routines: step each live one; entries started during this pass are stepped from the next frame.
  size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    if (!routines_[i].handle) continue;
    RoutineHandle h = routines_[i].handle;
    Routine r = std::move(routines_[i].routine);
    bool running = r.Step(dt, unscaledDt, frame);
    if (destroyed_) return;  // the routine destroyed its own component
    for (auto& rr : routines_)
      if (rr.handle == h) {
        if (running)
          rr.routine = std::move(r);
        else
          rr.handle = {};
        break;
      }
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RunningRoutine& r) { return !r.handle || !r.routine.valid(); }),
                  routines_.end());

  // Delayed calls.
  size_t m = delayed_.size();
  // The bound m leaves calls added by these callbacks for the next pass, and the size check covers
  // a list that shrank meanwhile.
  for (size_t i = 0; i < m && i < delayed_.size(); ++i) {
    if (delayed_[i].cancelled) continue;
    delayed_[i].remaining -= dt;
    if (delayed_[i].remaining > 0) continue;
    // A copy, because the call may add to delayed_ and move its storage, and a repeating entry
    // needs its fn again.
    auto fn = delayed_[i].fn;
    // Adding to the remainder keeps the overshoot: 0.02 left, a dt of 0.05 and a repeat of 1 leave
    // 0.97, so the rate doesn't drift. An entry fires at most once per pass, even when several
    // repeats are due.
    if (delayed_[i].repeat > 0)
      delayed_[i].remaining += delayed_[i].repeat;
    else
      delayed_[i].cancelled = true;
    fn();
    if (destroyed_) return;
  }
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const DelayedCall& d) { return d.cancelled; }),
                 delayed_.end());
}

void Component::KillTimers() {
  routines_.clear();
  delayed_.clear();
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)) { transform_.owner_ = this; }

GameObject::~GameObject() = default;

// The returned pointer does not own the object; the list it was put in does. A parent already
// destroyed is ignored, and the object becomes a root.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  auto g = std::make_shared<GameObject>(name);
  GameObject* raw = g.get();
  auto& eng = Engine::inst();
  if (parent && !parent->destroyed_) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(g));
  } else {
    eng.roots_.push_back(std::move(g));
  }
  eng.structureVersion_++;
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->active_ || g->destroyed_) return false;
  return true;
}

// Runs the object's own components first, then its active children. Both lists are copied, so
// callbacks can add or remove entries, and the shared pointers keep what is being visited alive.
void GameObject::PropagateActive(bool nowActive) {
  auto comps = components_;
  for (auto& c : comps) {
    if (c->destroyed_) continue;
    if (nowActive) {
      if (!activeInHierarchy()) return;  // a callback deactivated us again
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Awake may have destroyed, disabled or deactivated the component, so this is checked
      // afresh. enabledCalled_ prevents a second OnEnable if Awake already led to one.
      if (!c->destroyed_ && c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      c->routines_.clear();  // routines stop when the object leaves the active hierarchy
    }
  }
  auto kids = children_;
  for (auto& ch : kids)
    if (ch->active_ && !ch->destroyed_) ch->PropagateActive(nowActive);
}

// Under an inactive parent only the flag changes, because the state in the hierarchy is false
// before and after. The callbacks come when the parent wakes.
void GameObject::SetActive(bool a) {
  if (a == active_ || destroyed_) return;
  bool was = activeInHierarchy();
  active_ = a;
  bool now = activeInHierarchy();
  if (was != now) PropagateActive(now);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
  if (destroyed_) {
    Debug::LogError("component added to a destroyed object: " + name_);
    return;
  }
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  Engine::inst().structureVersion_++;
  // On an inactive object nothing runs yet; PropagateActive gives the component its first Awake
  // later.
  if (activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    if (!raw->destroyed_ && raw->enabled_ && !raw->enabledCalled_ && activeInHierarchy()) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
  }
}

GameObject* GameObject::GetChild(int i) const {
  if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
  return children_[i].get();
}

// Takes the path one name at a time and backtracks: for "a/b", if the first child named a has no
// b, a later sibling also named a is tried. An empty rest yields the object itself, so "a/" finds
// a.
GameObject* GameObject::FindChild(const std::string& path) const {
  if (path.empty()) return const_cast<GameObject*>(this);
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& ch : children_) {
    if (ch->destroyed_ || ch->name_ != head) continue;
    if (slash == std::string::npos) return ch.get();
    if (auto* r = ch->FindChild(path.substr(slash + 1))) return r;
  }
  return nullptr;
}

GameObject* GameObject::Find(const std::string& path) {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& r : Engine::inst().roots_) {
    if (r->destroyed_ || r->name_ != head) continue;
    if (slash == std::string::npos) return r.get();
    if (auto* f = r->FindChild(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : Engine::inst().roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index counts positions after the object has been taken out: moving A to 1 in [A, B, C]
// leaves [B, C] and then gives [B, A, C]. Values out of range are clamped, which SetAsLastSibling
// uses.
void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : Engine::inst().roots_;
  int cur = GetSiblingIndex();
  if (cur < 0) return;
  auto self = list[cur];
  list.erase(list.begin() + cur);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
  Engine::inst().structureVersion_++;
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

std::string GameObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

void GameObject::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : Engine::inst().roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) {
      list.erase(list.begin() + i);
      break;
    }
  parent_ = nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || destroyed_) return;
  // Climbs from the new parent. Meeting this object on the way would close a loop that upward
  // walks such as activeInHierarchy could not leave.
  for (GameObject* g = newParent; g; g = g->parent_)
    if (g == this) {
      Debug::LogError("SetParent would make a cycle: " + name_);
      return;
    }
  bool was = activeInHierarchy();
  Vec3 world = transform_.position();
  // Detaching drops the list's owning pointer, so this one must hold the object until the new list
  // has it.
  auto self = shared_from_this();
  DetachFromParent();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(self);
  } else {
    Engine::inst().roots_.push_back(self);
  }
  // Keeps the position only; local rotation and scale now apply under the new parent. The world
  // position had to be read before detaching, while the old chain was intact.
  if (worldPositionStays) transform_.position(world);
  Engine::inst().structureVersion_++;
  bool now = activeInHierarchy();
  if (was != now) PropagateActive(now);
}

// Copies each object before its children and records the pairs in map. Components are put in place
// directly instead of through Attach, and the top copy stays inactive, so no Awake runs even when
// the children get their own flags back.
GameObject* GameObject::CloneTree(GameObject* src, GameObject* parent,
                                  std::vector<std::pair<GameObject*, GameObject*>>& map) {
  GameObject* copy = Create(src->name_, parent);
  copy->active_ = false;  // filled before anything in it wakes
  copy->transform_.localPosition = src->transform_.localPosition;
  copy->transform_.localEulerAngles = src->transform_.localEulerAngles;
  copy->transform_.localScale = src->transform_.localScale;
  copy->transform_.anchorMin = src->transform_.anchorMin;
  copy->transform_.anchorMax = src->transform_.anchorMax;
  copy->transform_.pivot = src->transform_.pivot;
  copy->transform_.sizeDelta = src->transform_.sizeDelta;
  map.emplace_back(src, copy);
  for (auto& c : src->components_) {
    if (c->destroyed_) continue;
    auto cc = c->CloneComponent();
    if (!cc) {
      Debug::LogWarning(std::string("component not copied (no copy support): ") + c->TypeName());
      continue;
    }
    cc->owner_ = copy;
    copy->components_.push_back(std::move(cc));
  }
  for (auto& ch : src->children_)
    if (!ch->destroyed_) {
      GameObject* cch = CloneTree(ch.get(), copy, map);
      cch->active_ = ch->active_;
    }
  return copy;
}

GameObject* GameObject::Instantiate(GameObject* source, GameObject* parent) {
  if (!source || source->destroyed_) return nullptr;
  std::vector<std::pair<GameObject*, GameObject*>> map;
  GameObject* copy = CloneTree(source, parent, map);
  auto mapObject = [&map](GameObject* g) -> GameObject* {
    for (auto& [from, to] : map)
      if (from == g) return to;
    return g;
  };
  // A second pass once the whole tree exists, so a component can map a reference to an object
  // copied after its own. Objects outside the source tree come back unchanged.
  for (auto& [from, to] : map)
    for (auto& c : to->components_) c->OnCloned(mapObject);
  // The copy is still inactive here, so an active source wakes it if its parent is active, and for
  // an inactive source this does nothing.
  copy->SetActive(source->active_);
  return copy;
}

void GameObject::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroyed_) return;
  if (delay > 0) {
    // A weak pointer, so the waiting entry doesn't keep the object alive if it goes sooner.
    Engine::inst().delayedDestroys_.push_back({obj->weak_from_this(), delay});
    return;
  }
  Engine::inst().QueueDestroy(obj);
}

void GameObject::Destroy(Component* comp) {
  if (!comp || comp->destroyed_) return;
  Engine::inst().QueueDestroy(comp);
}

}  // namespace plat
