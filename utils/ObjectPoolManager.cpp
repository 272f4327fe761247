/*
 * Moves shared objects between two lists per key, idle ones in pools_ and handed-out ones in
 * useds_. Objects are compared by address, and both lists own them through shared_ptr, so an
 * object stays alive until its key is cleaned and no caller holds it. Counting uses find, so
 * asking about an unknown key adds no entry.
 */
#include "utils/ObjectPoolManager.h"

#include "platform/Log.h"

void ObjectPoolManager::ReturnErased(const std::string& key, const std::shared_ptr<void>& obj) {
  if (key.empty()) {
    plat::Debug::LogError("key == null");
    return;
  }
  auto& q = pools_[key];
  // A second return must not queue the object twice, or two later takers would share it.
  if (std::find(q.begin(), q.end(), obj) == q.end()) q.push_back(obj);
  auto& u = useds_[key];
  u.erase(std::remove(u.begin(), u.end(), obj), u.end());
}

void ObjectPoolManager::ReturnAllObjes(const std::string& key) {
  if (key.empty()) {
    plat::Debug::LogError("key == null");
    return;
  }
  auto& q = pools_[key];
  auto& u = useds_[key];
  for (auto& o : u)
    if (std::find(q.begin(), q.end(), o) == q.end()) q.push_back(o);
  u.clear();
}

void ObjectPoolManager::CleanAllObjs(const std::string& key) {
  if (key.empty()) {
    plat::Debug::LogError("key == null");
    return;
  }
  pools_.erase(key);
  useds_.erase(key);
}

size_t ObjectPoolManager::IdleCount(const std::string& key) const {
  auto it = pools_.find(key);
  return it == pools_.end() ? 0 : it->second.size();
}
size_t ObjectPoolManager::UsedCount(const std::string& key) const {
  auto it = useds_.find(key);
  return it == useds_.end() ? 0 : it->second.size();
}
