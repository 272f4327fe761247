/*
 * Recycles scene objects by key: a request takes the oldest live object from the queue or copies
 * the source and records it in useds, and a return moves it back to pools and deactivates it. Both
 * lists hold references that read as null once the object is destroyed, so entries are checked
 * before use. Bulk return and cleaning move a list out of the map first and then work on the local
 * one.
 */
#include "utils/SceneObjectPoolManager.h"

#include <algorithm>

#include "platform/Log.h"

plat::GameObject* SceneObjectPoolManager::GetSceneObjectFromPool(plat::GameObject* source, const std::string& key,
                                                                 plat::GameObject* parent) {
  if (key.empty()) {
    plat::Debug::LogError("key == null");
    // This copy is not recorded in useds, so ReturnAllObjes and CleanAllObjs do not reach it.
    return source ? plat::GameObject::Instantiate(source, parent) : nullptr;
  }
  auto& queue = pools[key];
  // Objects destroyed while queued are dropped until a live one turns up.
  while (!queue.empty()) {
    plat::GameObject* g = queue.front().get();
    // Popping before the check lets the loop get past destroyed entries at the front.
    queue.pop_front();
    if (!g) continue;
    // parent is not applied to a reused object, only to a new copy.
    g->SetActive(true);
    useds[key].emplace_back(g);
    return g;
  }
  if (!source) {
    plat::Debug::LogError("sources is null");
    return nullptr;
  }
  plat::GameObject* g = plat::GameObject::Instantiate(source, parent);
  if (!g) return nullptr;
  g->SetActive(true);
  useds[key].emplace_back(g);
  return g;
}

bool SceneObjectPoolManager::IsQueued(const std::string& key, plat::GameObject* obj) const {
  auto it = pools.find(key);
  if (it == pools.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const auto& r) { return r.get() == obj; });
}

void SceneObjectPoolManager::ReturnSceneObjectPool(plat::GameObject* obj, const std::string& key) {
  if (!obj) return;
  if (key.empty()) {
    plat::Debug::LogError("key == null");
    return;
  }
  if (!IsQueued(key, obj)) pools[key].emplace_back(obj);
  auto& used = useds[key];
  used.erase(std::remove_if(used.begin(), used.end(), [&](const auto& r) { return !r || r.get() == obj; }), used.end());
  obj->SetActive(false);
}

void SceneObjectPoolManager::ReturnAllObjes(const std::string& key) {
  auto it = useds.find(key);
  if (it == useds.end()) return;
  auto used = std::move(it->second);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. The loop then
  // walks a local list that calls triggered by SetActive cannot change.
  it->second.clear();
  for (auto& r : used) {
    plat::GameObject* g = r.get();
    if (!g || IsQueued(key, g)) continue;
    pools[key].emplace_back(g);
    g->SetActive(false);
  }
}

void SceneObjectPoolManager::CleanAllObjs(const std::string& key, bool destroy) {
  if (auto it = useds.find(key); it != useds.end()) {
    auto used = std::move(it->second);
    useds.erase(it);
    for (auto& r : used)
      if (plat::GameObject* g = r.get()) {
        // Handed-out objects may still be active; the queued ones below were deactivated on their
        // return.
        g->SetActive(false);
        plat::GameObject::Destroy(g);
      }
  }
  if (auto it = pools.find(key); it != pools.end()) {
    auto queued = std::move(it->second);
    pools.erase(it);
    for (auto& r : queued)
      if (plat::GameObject* g = r.get()) plat::GameObject::Destroy(g);
  }
}

int SceneObjectPoolManager::PooledCount(const std::string& key) const {
  auto it = pools.find(key);
  if (it == pools.end()) return 0;
  // Three queued references with one object destroyed give 2, though the dead entry stays until a
  // request pops it.
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return !!r; }));
}

int SceneObjectPoolManager::UsedCount(const std::string& key) const {
  auto it = useds.find(key);
  if (it == useds.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return !!r; }));
}
