// Safe look-ups with optional error logging, merging, filtering and paging of lists and dictionaries.
// An absent collection (a null pointer in the pointer forms) is never an error for the caller.
#pragma once
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Log.h"
#include "utils/UtilsString.h"

namespace utils_detail {
// Whether a callback argument is present: empty std::function and null function pointers are absent.
template <typename F>
bool IsSet(const F& f) {
  if constexpr (std::is_same_v<F, std::nullptr_t>) {
    return false;
  } else if constexpr (requires { static_cast<bool>(f); }) {
    return static_cast<bool>(f);
  } else {
    return true;
  }
}

// Whether a value is a null pointer-like (raw pointer, shared_ptr, ...), for the "absent element" rules.
template <typename T>
bool IsNullRef(const T& v) {
  if constexpr (std::is_pointer_v<T> || requires {
                  v.get();
                  v == nullptr;
                }) {
    return v == nullptr;
  } else {
    return false;
  }
}
}  // namespace utils_detail

class UtilsArray {
 public:
  // All of list1 in order, then each element of list2 not yet in the result; null elements of list2 skipped.
  template <typename T>
  static std::vector<T> CombineList(const std::vector<T>& list1, const std::vector<T>& list2) {
    std::vector<T> out(list1);
    for (const T& v : list2) {
      if (utils_detail::IsNullRef(v)) continue;
      if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    return out;
  }
  template <typename T>
  static std::vector<T> CombineList(const std::vector<T>* list1, const std::vector<T>* list2) {
    if (!list1 || !list2) return {};
    return CombineList(*list1, *list2);
  }

  // Calls doThing(element) or doThing(element, index) by index; the count is taken once, and the loop
  // stops early if the callback shrinks the list.
  template <typename C, typename F>
  static void ListDoSomeThing(C& list, F&& doThing) {
    if (!utils_detail::IsSet(doThing)) return;
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
      if constexpr (std::is_invocable_v<F&, decltype(list[i]), int>)
        doThing(list[i], static_cast<int>(i));
      else
        doThing(list[i]);
    }
  }
  template <typename C, typename F>
  static void ListDoSomeThing(C* list, F&& doThing) {
    if (list) ListDoSomeThing(*list, std::forward<F>(doThing));
  }

  // Calls doThing(value) for each value of the dictionary.
  template <typename M, typename F>
  static void DicDoSomeThing(M& dic, F&& doThing) {
    if (!utils_detail::IsSet(doThing)) return;
    for (auto& kv : dic) doThing(kv.second);
  }
  template <typename M, typename F>
  static void DicDoSomeThing(M* dic, F&& doThing) {
    if (dic) DicDoSomeThing(*dic, std::forward<F>(doThing));
  }

  template <typename M>
  static std::vector<typename M::mapped_type> DicToList(const M& dic) {
    std::vector<typename M::mapped_type> out;
    out.reserve(dic.size());
    for (const auto& kv : dic) out.push_back(kv.second);
    return out;
  }
  template <typename M>
  static std::vector<typename M::mapped_type> DicToList(const M* dic) {
    return dic ? DicToList(*dic) : std::vector<typename M::mapped_type>{};
  }

  // The elements for which condition is true; all of them when the condition is empty.
  template <typename T>
  static std::vector<T> GetListFromListByCondition(
      const std::vector<T>& _list, const std::type_identity_t<std::function<bool(const T&)>>& condition) {
    if (!condition) return _list;
    std::vector<T> out;
    for (const T& v : _list)
      if (condition(v)) out.push_back(v);
    return out;
  }
  template <typename T>
  static std::vector<T> GetListFromListByCondition(
      const std::vector<T>* _list, const std::type_identity_t<std::function<bool(const T&)>>& condition) {
    return _list ? GetListFromListByCondition(*_list, condition) : std::vector<T>{};
  }

  // The values whose (key, value) satisfy condition; all values when the condition is empty.
  template <typename M>
  static std::vector<typename M::mapped_type> GetListFromDicByCondition(
      const M& dic, const std::function<bool(const typename M::key_type&, const typename M::mapped_type&)>& condition) {
    std::vector<typename M::mapped_type> out;
    for (const auto& kv : dic)
      if (!condition || condition(kv.first, kv.second)) out.push_back(kv.second);
    return out;
  }

  template <typename C>
  static int GetCount(const C& list) {
    return static_cast<int>(std::size(list));
  }
  template <typename C>
  static int GetCount(const C* list) {
    return list ? GetCount(*list) : 0;
  }

  // Elements startIndex..endIndex inclusive, clipped to the list.
  template <typename C>
  static std::vector<std::decay_t<decltype(std::declval<const C&>()[0])>> GetItemsFromsList(const C& list,
                                                                                            int startIndex,
                                                                                            int endIndex) {
    std::vector<std::decay_t<decltype(list[0])>> out;
    const int n = GetCount(list);
    if (endIndex < 0 || startIndex >= n || n == 0 || endIndex < startIndex) return out;
    const int from = std::max(0, startIndex), to = std::min(endIndex, n - 1);
    for (int i = from; i <= to; ++i) out.push_back(list[static_cast<size_t>(i)]);
    return out;
  }

  // Page `page` (from 0) of `pageCount` elements.
  template <typename C>
  static auto GetPageItemsFromList(const C& list, int page, int pageCount) {
    const long long start = static_cast<long long>(page) * pageCount;
    const long long end = start + pageCount - 1;
    auto clampInt = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    return GetItemsFromsList(list, clampInt(start), clampInt(end));
  }

  // True when the index is outside the collection; with isShowError a miss is logged as an error.
  template <typename C>
  static bool IsArrayOutIndex(const C& arr, int index, bool isShowError) {
    const int n = GetCount(arr);
    if (index >= 0 && index < n) return false;
    if (isShowError)
      plat::Debug::LogError("index < 0 || index >= arr.Length,index=" + std::to_string(index) +
                            ",arr.Length=" + std::to_string(n));
    return true;
  }
  template <typename C>
  static bool IsArrayOutIndex(const C* arr, int index, bool isShowError) {
    if (!arr) {
      if (isShowError) plat::Debug::LogError("arr == null");
      return true;
    }
    return IsArrayOutIndex(*arr, index, isShowError);
  }

  // The element at index, or the element type's default value when out of range.
  template <typename C>
  static auto GetIndexFromArray(const C& arr, int index, bool isShowError) {
    using T = std::decay_t<decltype(arr[0])>;
    if (IsArrayOutIndex(arr, index, isShowError)) return T{};
    return T(arr[static_cast<size_t>(index)]);
  }
  template <typename C>
  static auto GetIndexFromArray(const C* arr, int index, bool isShowError) {
    using T = std::decay_t<decltype((*arr)[0])>;
    if (IsArrayOutIndex(arr, index, isShowError)) return T{};
    return T((*arr)[static_cast<size_t>(index)]);
  }

  // The value stored under key, or the default value; with isShowError a miss is logged as an error.
  template <typename M>
  static typename M::mapped_type GetKey(const M& dictionary, const typename M::key_type& key, bool isShowError) {
    if (utils_detail::IsNullRef(key)) {
      if (isShowError) plat::Debug::LogError("key is null");
      return {};
    }
    auto it = dictionary.find(key);
    if (it == dictionary.end()) {
      if (isShowError) plat::Debug::LogError("key is not in the dictionary,key=" + UtilsString::ToText(key));
      return {};
    }
    return it->second;
  }
  template <typename M>
  static typename M::mapped_type GetKey(const M* dictionary, const typename M::key_type& key, bool isShowError) {
    if (!dictionary) {
      if (isShowError) plat::Debug::LogError("dictionary is null");
      return {};
    }
    return GetKey(*dictionary, key, isShowError);
  }

  // The value under key of an untyped table (values held as std::any), or the empty text "" when the
  // table, the key or the value is missing.
  template <typename M>
  static std::any GetHashTableValue(const M* hash, const typename M::key_type& key) {
    if (!hash || utils_detail::IsNullRef(key)) return std::any(std::string());
    auto it = hash->find(key);
    if (it == hash->end() || !it->second.has_value()) return std::any(std::string());
    return it->second;
  }
  template <typename M>
  static std::any GetHashTableValue(const M& hash, const typename M::key_type& key) {
    return GetHashTableValue(&hash, key);
  }
};
