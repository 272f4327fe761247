// In-place shuffles on the shared random source.
#pragma once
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
};
