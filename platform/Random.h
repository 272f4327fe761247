// The shared uniform random source: integer draws take [lo, hi), float draws [lo, hi].
#pragma once
#include <cstdint>

namespace plat {

class Random {
 public:
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float Value();
  static void Seed(uint64_t seed);
};

}  // namespace plat
