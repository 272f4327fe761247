// A two-level object cache: group key -> package key -> one object of the caller's type.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "utils/SingerObject.h"

class CacheManager : public SingerObject<CacheManager> {
 public:
  // The T under the two keys; a new T when missing or when what is held there is not a T.
  template <typename T>
  std::shared_ptr<T> GetCachePackage(int groupKey, int packageKey) {
    if (!allCacheContent) allCacheContent.emplace();
    Entry& e = (*allCacheContent)[groupKey][packageKey];
    if (!e.obj || e.type != std::type_index(typeid(T))) {
      e.obj = std::make_shared<T>();
      e.type = std::type_index(typeid(T));
    }
    return std::static_pointer_cast<T>(e.obj);
  }

  // Clears every package of the group and removes the group.
  void ClearGroup(int groupKey) {
    if (allCacheContent) allCacheContent->erase(groupKey);
  }

 private:
  struct Entry {
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<void> obj;
  };
  std::optional<std::map<int, std::map<int, Entry>>> allCacheContent;
};
