// Small sorting routines on integer and float sequences, and random orders. `bigToSmall` true sorts
// descending, false ascending.
#pragma once
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Random.h"

class UtilsSort {
 public:
  // Exchange sort in place: after pass i, position i holds the smallest (ascending) or largest
  // (descending) of the rest. Equal elements are never exchanged.
  template <typename C>
  static C& BubblingSort(C& arr, bool bigToSmall) {
    const int n = static_cast<int>(std::size(arr));
    for (int i = 0; i + 1 < n; ++i) {
      for (int j = i; j + 1 < n; ++j) {
        auto& a = arr[static_cast<size_t>(i)];
        auto& b = arr[static_cast<size_t>(j + 1)];
        if (bigToSmall ? (b > a) : (b < a)) std::swap(a, b);
      }
    }
    return arr;
  }

  // A new sorted collection built by inserting the input's elements one by one with bisection; the
  // input is left unchanged.
  template <typename C>
  static C QuestSort(const C& arr, bool bigToSmall) {
    using T = std::decay_t<decltype(arr[0])>;
    std::vector<T> sorted;
    sorted.reserve(std::size(arr));
    for (const auto& x : arr) InsertSorted(sorted, x, bigToSmall, 0, static_cast<int>(sorted.size()) - 1);
    if constexpr (std::is_same_v<C, std::vector<T>>) {
      return sorted;
    } else {
      C out = arr;
      std::copy(sorted.begin(), sorted.end(), std::begin(out));
      return out;
    }
  }

  // Inserts item into a list sorted descending; start/end -1 mean the whole list.
  template <typename T>
  static std::vector<T>& InsertToList(const T& item, std::vector<T>& test_list, int start = -1, int end = -1) {
    return InsertRange(item, test_list, start, end, true);
  }
  // Inserts item into a list sorted ascending; start/end -1 mean the whole list.
  template <typename T>
  static std::vector<T>& InsertToListSmallToBig(const T& item, std::vector<T>& test_list, int start = -1,
                                                int end = -1) {
    return InsertRange(item, test_list, start, end, false);
  }

  // Exchanges two elements (nothing when either index is outside the collection).
  template <typename C>
  static C& swop(C& arr, int i, int j) {
    const int n = static_cast<int>(std::size(arr));
    if (i >= 0 && j >= 0 && i < n && j < n) std::swap(arr[static_cast<size_t>(i)], arr[static_cast<size_t>(j)]);
    return arr;
  }

  // 1 when item2 > item1, -1 when item2 < item1, 0 when equal.
  template <typename T>
  static int CompareItems(const T& item2, const T& item1) {
    return item2 > item1 ? 1 : (item2 < item1 ? -1 : 0);
  }
  // The opposite sign of CompareItems.
  template <typename T>
  static int CompareItemsSmallToBig(const T& item2, const T& item1) {
    return -CompareItems(item2, item1);
  }

  // 0 .. count - 1 in a uniformly random order.
  static std::vector<int> RandomInts(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(i);
    Shuffle(out);
    return out;
  }

  // A new list of oldList's elements in a uniformly random order.
  template <typename T>
  static std::vector<T> DisorganizeArray(const std::vector<T>& oldList) {
    std::vector<T> out(oldList);
    Shuffle(out);
    return out;
  }
  template <typename T>
  static std::vector<T> DisorganizeArray(const std::vector<T>* oldList) {
    return oldList ? DisorganizeArray(*oldList) : std::vector<T>{};
  }

  // 1 or -1 with probability one half each (a uniform float in [0, 1] of at least 0.5 gives 1).
  template <typename T>
  static int compataRandom(const T& t1, const T& t2) {
    return plat::Random::Value() >= 0.5f ? 1 : -1;
  }

 private:
  template <typename T>
  static void Shuffle(std::vector<T>& v) {
    // Fisher-Yates: j from [i, n), so every order is equally likely.
    const int n = static_cast<int>(v.size());
    for (int i = 0; i + 1 < n; ++i)
      std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(plat::Random::Range(i, n))]);
  }

  template <typename T>
  static std::vector<T>& InsertRange(const T& item, std::vector<T>& list, int start, int end, bool bigToSmall) {
    const int n = static_cast<int>(list.size());
    int lo = start == -1 ? 0 : std::clamp(start, 0, n);
    int hi = end == -1 ? n - 1 : std::min(end, n - 1);
    InsertSorted(list, item, bigToSmall, lo, hi);
    return list;
  }

  // Bisection insert within [lo, hi]; an empty range inserts at lo.
  template <typename T, typename X>
  static void InsertSorted(std::vector<T>& list, const X& x, bool bigToSmall, int lo, int hi) {
    auto before = [&](const T& e) { return bigToSmall ? (x > e) : (x < e); };
    if (list.empty() || hi < lo) {
      list.insert(list.begin() + std::clamp(lo, 0, static_cast<int>(list.size())), x);
      return;
    }
    while (hi > lo) {
      int mid = (lo + hi) / 2;
      const T& e = list[static_cast<size_t>(mid)];
      if (e == x) {
        list.insert(list.begin() + mid, x);
        return;
      }
      if (before(e))
        hi = mid;
      else
        lo = mid + 1;
    }
    list.insert(list.begin() + (before(list[static_cast<size_t>(lo)]) ? lo : lo + 1), x);
  }
};
