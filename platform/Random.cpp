#include "platform/Random.h"

#include <random>

namespace plat {
namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}
}  // namespace

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hi - 1);
  return d(Gen());
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  // Draw on a closed grid so both ends are reachable.
  std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
  return lo + (hi - lo) * (static_cast<float>(d(Gen())) / static_cast<float>(1u << 24));
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

}  // namespace plat
