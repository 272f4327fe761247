// One dealt 24 puzzle: the four card values in the order they lie on screen.
#pragma once
#include <vector>

struct TwentyFourData {
  std::vector<int> nums;
};
