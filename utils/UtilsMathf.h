// In-place shuffles on the shared random source.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Random.h"

class UtilsMathf {
 public:
  // Each position i is swapped once with a position drawn from [0, n) (not the unbiased variant; the order
  // distribution this loop gives is the one callers expect).
  template <typename T>
  static std::vector<T>& getRandomFromArray(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      int j = plat::Random::Range(0, n);
      std::swap(list[j], list[i]);
    }
    return list;
  }

  // The same loop on a fixed-size array.
  template <typename T, size_t N>
  static std::array<T, N>& getRandomFromArray(std::array<T, N>& arr) {
    const int n = static_cast<int>(N);
    for (int i = 0; i < n; ++i)
      std::swap(arr[static_cast<size_t>(plat::Random::Range(0, n))], arr[static_cast<size_t>(i)]);
    return arr;
  }
};
