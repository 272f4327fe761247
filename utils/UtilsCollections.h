// Absent-tolerant look-ups, iteration with the index, truncation and shuffling of lists, arrays and
// dictionaries. The pointer forms take a null pointer as an absent collection.
#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "utils/UtilsArray.h"
#include "utils/UtilsMathf.h"

class UtilsCollections {
 public:
  // The element, or the default value when the collection is absent or the index outside [0, count).
  template <typename C>
  static auto GetByIndex(const C& list, int index) {
    using T = std::decay_t<decltype(list[0])>;
    if (index < 0 || index >= static_cast<int>(std::size(list))) return T{};
    return T(list[static_cast<size_t>(index)]);
  }
  template <typename C>
  static auto GetByIndex(const C* list, int index) {
    using T = std::decay_t<decltype((*list)[0])>;
    return list ? GetByIndex(*list, index) : T{};
  }

  // The value under key, or the default value when the key is absent (null) or missing.
  template <typename M>
  static typename M::mapped_type GetByKey(const M& dic, const typename M::key_type& key) {
    if (utils_detail::IsNullRef(key)) return {};
    auto it = dic.find(key);
    return it == dic.end() ? typename M::mapped_type{} : it->second;
  }
  template <typename M>
  static typename M::mapped_type GetByKey(const M* dic, const typename M::key_type& key) {
    return dic ? GetByKey(*dic, key) : typename M::mapped_type{};
  }

  // Calls action(element, index) in index order; the count is taken once.
  template <typename C, typename F>
  static void ListDoSomething(C& list, F&& action) {
    if (!utils_detail::IsSet(action)) return;
    const size_t n = std::size(list);
    for (size_t i = 0; i < n && i < std::size(list); ++i) action(list[i], static_cast<int>(i));
  }
  template <typename C, typename F>
  static void ListDoSomething(C* list, F&& action) {
    if (list) ListDoSomething(*list, std::forward<F>(action));
  }

  // Calls action(key, value) in the dictionary's enumeration order.
  template <typename M, typename F>
  static void DicDoSomething(M& dic, F&& action) {
    if (!utils_detail::IsSet(action)) return;
    for (auto& kv : dic) action(kv.first, kv.second);
  }
  template <typename M, typename F>
  static void DicDoSomething(M* dic, F&& action) {
    if (dic) DicDoSomething(*dic, std::forward<F>(action));
  }

  template <typename M>
  static std::vector<typename M::mapped_type> DicToList(const M& dic) {
    return UtilsArray::DicToList(dic);
  }
  template <typename M>
  static std::vector<typename M::mapped_type> DicToList(const M* dic) {
    return UtilsArray::DicToList(dic);
  }

  // The first min(count, len) elements.
  template <typename C>
  static auto InciseArray(const C& arr, int len) {
    std::vector<std::decay_t<decltype(arr[0])>> out;
    const int n = std::min(static_cast<int>(std::size(arr)), len);
    for (int i = 0; i < n; ++i) out.push_back(arr[static_cast<size_t>(i)]);
    return out;
  }
  template <typename C>
  static auto InciseArray(const C* arr, int len) {
    return arr ? InciseArray(*arr, len) : std::vector<std::decay_t<decltype((*arr)[0])>>{};
  }

  // The same collection shuffled in place (each index swapped once with a random index in [0, n)).
  template <typename C>
  static C& getRandomFromArray(C& arr) {
    return UtilsMathf::getRandomFromArray(arr);
  }
  // An absent input gives a new empty list.
  template <typename T>
  static std::vector<T> getRandomFromArray(std::vector<T>* arr) {
    if (!arr) return {};
    return UtilsMathf::getRandomFromArray(*arr);
  }

  // 0, 1, ..., len - 1; empty for len <= 0.
  static std::vector<int> GetSortIntArray(int len) {
    std::vector<int> out;
    for (int i = 0; i < len; ++i) out.push_back(i);
    return out;
  }
};
