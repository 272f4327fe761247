// An exact number: a whole value in `num`, or the fraction `fenzi`/`fenmu`.
#pragma once
#include <cstdint>

// Whole when `fenzi` or `fenmu` is 0 (value `num`); otherwise the value is `fenzi`/`fenmu` and `num` is only
// the whole part a fraction may show in front of it. Arithmetic results are in normal form: (v, 0, 0) for a
// whole v, (0, p, q) with q >= 2 and p, q coprime otherwise, the sign on p.
struct FenShu {
  int32_t num = 0;
  int32_t fenzi = 0;
  int32_t fenmu = 0;

  FenShu() = default;
  FenShu(int32_t num_, int32_t fenzi_, int32_t fenmu_) : num(num_), fenzi(fenzi_), fenmu(fenmu_) {}

  void ReZero() { num = fenzi = fenmu = 0; }
};
