// Pool of plain data objects (puzzle records, question records, fractions) reused instead of re-created, keyed by type.
#pragma once
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "utils/SingerObject.h"
#include "utils/TypeName.h"

class ObjectPoolManager : public SingerObject<ObjectPoolManager> {
 public:
  // The key of a type is its full (demangled) type name.
  template <typename T>
  static std::string KeyOf() {
    return DemangledTypeName<T>();
  }

  // An idle T from the front of its queue (fields as they were when returned), or a new T.
  template <typename T>
  std::shared_ptr<T> GetFromPool() {
    static const std::string key = KeyOf<T>();
    auto& q = pools_[key];
    std::shared_ptr<T> obj;
    if (!q.empty()) {
      obj = std::static_pointer_cast<T>(q.front());
      q.pop_front();
    } else {
      obj = std::make_shared<T>();
    }
    useds_[key].push_back(obj);
    return obj;
  }

  // Queues obj at the back unless already queued; drops it from the handed-out list.
  template <typename T>
  void ReturnPool(const std::shared_ptr<T>& obj) {
    if (!obj) return;
    static const std::string key = KeyOf<T>();
    ReturnErased(key, std::static_pointer_cast<void>(obj));
  }

  template <typename T>
  void ReturnAllObjes() {
    ReturnAllObjes(KeyOf<T>());
  }
  void ReturnAllObjes(const std::string& key);

  template <typename T>
  void CleanAllObjs() {
    CleanAllObjs(KeyOf<T>());
  }
  void CleanAllObjs(const std::string& key);

  size_t IdleCount(const std::string& key) const;
  size_t UsedCount(const std::string& key) const;

 private:
  void ReturnErased(const std::string& key, const std::shared_ptr<void>& obj);
  std::map<std::string, std::deque<std::shared_ptr<void>>> pools_;
  std::map<std::string, std::vector<std::shared_ptr<void>>> useds_;
};
