// A closed integer range whose ends are kept in order: zone.x is the minimum, zone.y the maximum.
#pragma once

#include <algorithm>

#include "utils/IntVector.h"

class CgZone {
 public:
  IntVector2 zone;

  CgZone() = default;
  CgZone(int min, int max) { SetZone(min, max); }

  void SetZone(int a, int b) { zone = IntVector2(std::min(a, b), std::max(a, b)); }
  int Min() const { return zone.x(); }
  // Setting one end re-applies SetZone, so the ends swap when the new value passes the other one.
  void Min(int v) { SetZone(v, zone.y()); }
  int Max() const { return zone.y(); }
  void Max(int v) { SetZone(zone.x(), v); }

  bool IsInZone(int num) const { return IsInZone(num, Min(), Max()); }
  static bool IsInZone(int num, int min, int max) { return min <= num && num <= max; }
};
