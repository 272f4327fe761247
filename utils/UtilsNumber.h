// Compact number text for counters: whole thousands as "{n}K" above 1000.
#pragma once
#include <cstdint>
#include <string>

class UtilsNumber {
 public:
  // 1000 gives "1000", 1001 and 1999 give "1K", 25400 gives "25K"; negative numbers stay as they are.
  static std::string GetFormatNumber(int64_t number);
};
