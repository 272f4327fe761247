// Four plain signed integers, used for the cube game's height and size limits per difficulty.
#pragma once
#include <cstdint>

struct V4Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t w = 0;
};
