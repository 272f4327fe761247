// Helpers for components' OnCloned: references into a copied tree are moved onto the copy, and callbacks are
// not carried over (they belong to whoever set them on the original).
#pragma once

#include <functional>
#include <typeinfo>

#include "platform/Scene.h"

namespace clone_refs {

using MapFn = std::function<plat::GameObject*(plat::GameObject*)>;

inline void Remap(plat::Ref<plat::GameObject>& r, const MapFn& map) {
  if (plat::GameObject* g = r.get()) r.Reset(map(g));
}

// A component reference follows its object into the copy: the component of the same exact type at the same
// rank among that type on the copied object.
template <typename T>
void Remap(plat::Ref<T>& r, const MapFn& map) {
  T* t = r.get();
  if (!t || !t->gameObject()) return;
  plat::GameObject* src = t->gameObject();
  plat::GameObject* dst = map(src);
  if (!dst || dst == src) return;
  const std::type_info& ti = typeid(*t);
  int rank = 0;
  for (auto& c : src->components()) {
    if (c.get() == static_cast<const plat::Component*>(t)) break;
    if (!c->IsDestroyed() && typeid(*c) == ti) ++rank;
  }
  for (auto& c : dst->components()) {
    if (c->IsDestroyed() || typeid(*c) != ti) continue;
    if (rank-- == 0) {
      r.Reset(dynamic_cast<T*>(c.get()));
      return;
    }
  }
  r.Reset(nullptr);
}

}  // namespace clone_refs

// The component of exactly type T on go (not a subclass), or nullptr.
template <typename T>
T* GetExactComponent(plat::GameObject* go) {
  if (!go) return nullptr;
  for (auto& c : go->components())
    if (!c->IsDestroyed() && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
  return nullptr;
}

// The component of exactly type T on go, added when there is none; nullptr for no object.
template <typename T>
T* GetOrAddExactComponent(plat::GameObject* go) {
  if (!go) return nullptr;
  if (T* t = GetExactComponent<T>(go)) return t;
  return go->AddComponent<T>();
}
