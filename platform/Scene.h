// Scene objects, their transforms and components, and weak handles to them.
//
// Lifecycle (one documented order):
// - A component's Awake runs when its scene object is first active in the hierarchy (at AddComponent when it
//   already is). To fill a tree before anything wakes, build it under an inactive object and activate it after.
// - OnEnable/OnDisable follow the component's enabled flag and its object's active-in-hierarchy state.
// - Start runs once, before the component's first Update.
// - Destroy is queued to the end of the frame; until then the target still works, afterwards every Ref to it
//   reads as absent. Edits to the tree during a traversal are safe: traversals run over snapshots.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Routine.h"

namespace plat {

class GameObject;
class Component;
class Engine;
class TemplateContext;

struct Vec2 {
  float x = 0, y = 0;
};
struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// Weak handle: reads as absent once its target is destroyed (or was never set).
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <typename U>
  Ref(const Ref<U>& o) : ptr_(o.ptr_) {}
  T* get() const {
    auto s = ptr_.lock();
    if (!s || s->IsDestroyed()) return nullptr;
    return s.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void Reset(T* p = nullptr) {
    if (!p) {
      ptr_.reset();
      return;
    }
    ptr_ = std::static_pointer_cast<T>(p->SharedSelf());
  }

 private:
  template <typename U>
  friend class Ref;
  std::weak_ptr<T> ptr_;
};

// Position, rotation (degrees about each axis; 2-D work uses z) and scale relative to the parent, plus the
// rectangle fields the UI canvas lays out (anchors, pivot, size).
class Transform {
 public:
  Vec3 localPosition{};
  Vec3 localEulerAngles{};
  Vec3 localScale{1, 1, 1};
  // UI rectangle: anchors in the parent's rect (0..1), pivot in own rect (0..1), size beyond the anchors.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;
  Vec3 position() const;  // world
  void position(const Vec3& world);
  float worldRotationZ() const;
  Vec3 lossyScale() const;
  // Anchored position is the pivot's offset from the anchor reference point; stored in localPosition.
  Vec2 anchoredPosition() const { return {localPosition.x, localPosition.y}; }
  void anchoredPosition(const Vec2& p) {
    localPosition.x = p.x;
    localPosition.y = p.y;
  }
  // Size of the UI rectangle: the parent's size spread over the anchors plus sizeDelta (a root's is sizeDelta).
  Vec2 rectSize() const;
  // Anchor reference point relative to the parent's pivot; the anchored position is measured from it, so
  // world positions agree with where the UI canvas lays the rectangle out (zero for centred anchors and pivots).
  Vec2 anchorOffset() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  // Copies carry fields only; runtime state (owner, lifecycle, routines) starts fresh.
  Component(const Component& o) : std::enable_shared_from_this<Component>(), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  void enabled(bool e);
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  // Type name used by templates and logs; PLAT_COMPONENT fills it in.
  virtual const char* TypeName() const { return "Component"; }
  // A copy for Instantiate; PLAT_COMPONENT fills it in. Components without it are skipped by copies.
  virtual std::shared_ptr<Component> CloneComponent() const { return nullptr; }
  // After a tree copy: map references that pointed into the source tree onto the copy.
  virtual void OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {}
  // Fills fields from a screen template's property object (platform/ui/Template.h). Overrides call their base
  // class first and read through ctx; properties nobody read are reported as unknown by the loader.
  virtual void ReadTemplate(const nlohmann::ordered_json& props, TemplateContext& ctx) {}

  // Stepwise routines, resumed once per frame after Update; stopped when the component is destroyed or its
  // object leaves the active hierarchy. The routine runs up to its first wait at once.
  RoutineHandle StartCoroutine(Routine routine, const std::string& name = "");
  void StopCoroutine(const std::string& name);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();
  int RunningRoutineCount() const;

  // Delayed calls on scaled time; repeatRate > 0 repeats. Stopped with the component.
  void Invoke(std::function<void()> fn, float delay, const std::string& name = "");
  void InvokeRepeating(std::function<void()> fn, float delay, float repeatRate, const std::string& name = "");
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  std::shared_ptr<Component> SharedSelf() { return shared_from_this(); }

 protected:
  friend class GameObject;
  friend class Engine;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  // Immediate-mode debug drawing pass (frame counters, debug panels).
  virtual void OnGUI() {}

 private:
  struct RunningRoutine {
    RoutineHandle handle;
    Routine routine;
    std::string name;
  };
  struct DelayedCall {
    std::string name;
    float remaining;
    float repeat;
    std::function<void()> fn;
    bool cancelled = false;
  };
  void AdvanceTimers(float dt, float unscaledDt, long frame);
  void KillTimers();
  bool HasTimers() const { return !routines_.empty() || !delayed_.empty(); }

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered without a matching OnDisable
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  std::vector<RunningRoutine> routines_;
  std::vector<DelayedCall> delayed_;
  long nextRoutineId_ = 1;
};

#define PLAT_COMPONENT(T)                              \
 public:                                               \
  const char* TypeName() const override { return #T; } \
  std::shared_ptr<::plat::Component> CloneComponent() const override { return std::make_shared<T>(*this); }

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creates a scene object at the root or under parent. It is owned by the scene; keep a Ref or raw pointer
  // only for the current frame.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Copies a tree (components through CloneComponent) under parent; the copy wakes if active.
  static GameObject* Instantiate(GameObject* source, GameObject* parent = nullptr);
  // Queued to the end of the frame (after delay seconds when delay > 0).
  static void Destroy(GameObject* obj, float delay = 0);
  static void Destroy(Component* comp);
  // Root object with that name, or at a path "a/b/c" from a root; nullptr when absent.
  static GameObject* Find(const std::string& path);

  const std::string& name() const { return name_; }
  void name(const std::string& n) { name_ = n; }
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  bool dontDestroyOnLoad = false;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* newParent, bool worldPositionStays = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const;
  // Child at a relative path "a/b/c" (inactive children included); nullptr when absent.
  GameObject* FindChild(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Path from the root, "root/a/b".
  std::string Path() const;

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  void AddComponentShared(std::shared_ptr<Component> c) { Attach(std::move(c)); }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (ch->destroyed_ || (!includeInactive && !ch->active_)) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  std::shared_ptr<GameObject> SharedSelf() { return shared_from_this(); }

 private:
  friend class Engine;
  friend class Component;
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !active_)) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::shared_ptr<Component> c);
  void PropagateActive(bool nowActive);
  void DetachFromParent();
  static GameObject* CloneTree(GameObject* src, GameObject* parent,
                               std::vector<std::pair<GameObject*, GameObject*>>& map);

  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace plat
