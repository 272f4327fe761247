// The pool of scene objects (message boxes, tab items, effect instances) keyed by a text: idle objects wait
// inactive in a first-in-first-out queue, handed-out ones are remembered so they can all be taken back.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "utils/SingerMonoObject.h"
#include "utils/TypeName.h"

class SceneObjectPoolManager : public SingerMonoObject<SceneObjectPoolManager> {
  PLAT_COMPONENT(SceneObjectPoolManager)
 public:
  std::map<std::string, std::deque<plat::Ref<plat::GameObject>>> pools;
  std::map<std::string, std::vector<plat::Ref<plat::GameObject>>> useds;

  // A queued object (activated) or a new active copy of source under parent (scene root without one).
  // Queued objects destroyed meanwhile are skipped. An empty key gives an unpooled copy.
  plat::GameObject* GetSceneObjectFromPool(plat::GameObject* source, const std::string& key,
                                           plat::GameObject* parent = nullptr);
  // Queues and deactivates obj (once), and forgets it as handed out.
  void ReturnSceneObjectPool(plat::GameObject* obj, const std::string& key);
  // Takes back every handed-out object under key.
  void ReturnAllObjes(const std::string& key);
  // Destroys every object under key, handed out or queued, and forgets the key. destroy is not used.
  void CleanAllObjs(const std::string& key, bool destroy = true);

  int PooledCount(const std::string& key) const;
  int UsedCount(const std::string& key) const;

  // Typed forms keyed by the component type's full name.
  template <typename T>
  T* GetFromPool(T* sources) {
    plat::GameObject* g = GetSceneObjectFromPool(sources ? sources->gameObject() : nullptr, TypeKey<T>(), nullptr);
    return g ? g->GetComponent<T>() : nullptr;
  }
  template <typename T>
  void ReturnPool(T* component) {
    if (component) ReturnSceneObjectPool(component->gameObject(), TypeKey<T>());
  }
  template <typename T>
  void ReturnAllObjes() {
    ReturnAllObjes(TypeKey<T>());
  }
  template <typename T>
  void CleanAllObjs(bool destroy = true) {
    CleanAllObjs(TypeKey<T>(), destroy);
  }

  template <typename T>
  static std::string TypeKey() {
    return DemangledTypeName<T>();
  }

 protected:
  void Awake() override { gameObject()->dontDestroyOnLoad = true; }

 private:
  bool IsQueued(const std::string& key, plat::GameObject* obj) const;
};
