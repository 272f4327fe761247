// One calculation slot of the 24 screen: left card, operator, right card, and whether all three are in.
#pragma once
#include <cstdint>
#include <optional>

#include "twentyfour/FenShu.h"

struct TwentyFourQuesData {
  std::optional<FenShu> card1;
  std::optional<FenShu> card2;
  // -1 while no operator lies in the slot.
  int32_t ops = -1;
  bool isComplected = false;
  // 0 and 1 are the intermediate slots, 2 the final one.
  int32_t index = 0;
};
