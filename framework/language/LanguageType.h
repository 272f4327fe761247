// The languages of the language table, in the order the settings panel lists them.
#pragma once
#include <cstdint>

enum class LanguageType : int32_t {
  CN = 0,  // simplified Chinese
  EN = 1,
  JPN = 2,
  KOR = 3,
  HL = 4,    // Dutch
  HANT = 5,  // traditional Chinese
  RUS = 6,
  ALB = 7,  // Arabic
  FLB = 8,
  YN = 9,    // Vietnamese
  PTY = 10,  // Portuguese
  YD = 11,
};
