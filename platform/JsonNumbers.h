// Range-checked reads of JSON numbers into integer fields: outside text may hold 1e100 or 2^40 where an int is
// expected, and converting such a value is undefined, so it is refused instead.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace plat {

// True (and out set, fractions truncated toward zero) when v is a number that fits T; false otherwise.
template <typename T, typename J>
bool JsonToIntegral(const J& v, T& out) {
  static_assert(std::is_integral_v<T>);
  using L = std::numeric_limits<T>;
  if (v.is_number_unsigned()) {
    auto u = v.template get<uint64_t>();
    if (u > static_cast<uint64_t>(L::max())) return false;
    out = static_cast<T>(u);
    return true;
  }
  if (v.is_number_integer()) {
    auto i = v.template get<int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max())) return false;
    } else {
      if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(L::max())) return false;
    }
    out = static_cast<T>(i);
    return true;
  }
  if (v.is_number_float()) {
    // long double holds every 64-bit bound exactly, so the comparison itself cannot round past the range.
    long double d = std::trunc(static_cast<long double>(v.template get<double>()));
    if (!std::isfinite(d) || d < static_cast<long double>(L::min()) || d > static_cast<long double>(L::max()))
      return false;
    out = static_cast<T>(d);
    return true;
  }
  return false;
}

}  // namespace plat
