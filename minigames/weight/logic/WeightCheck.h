// Proof that a weight puzzle is sound: with every item weighing a positive amount, the balances as drawn can
// all hold at once, they leave exactly one item heaviest, and that item is the puzzle's answer.
#pragma once
#include <string>
#include <vector>

#include "minigames/weight/logic/WeightLvlData.h"

// Item pictures the game has; item numbers run from 0 to one less.
inline constexpr int WeightItemCount = 10;
// Most balances in one puzzle, most items in one pan, most different items in one puzzle (one per button).
inline constexpr int WeightMaxBalances = 3;
inline constexpr int WeightMaxPanItems = 3;
inline constexpr int WeightMaxItems = 4;

struct WeightVerdict {
  bool ok = false;
  // Empty when ok; otherwise what is wrong, in a sentence.
  std::string problem;
  // The item that must be heaviest, -1 when there is none.
  int heaviest = -1;
};

// The different items of a puzzle, in the order they first appear (left pan, then right pan, balance by
// balance): the order of the answer buttons.
std::vector<int32_t> WeightItemsInOrder(const WeightLvlUnitData& u);

// Checks the shape (one to three balances, one to three items a pan, at most four items, known pictures, the
// answer among the items) and then proves the rest by trying every ordering of the items, ties included:
// an ordering is possible when some positive weights in that order satisfy every balance.
WeightVerdict CheckWeightPuzzle(const WeightLvlUnitData& u, int itemCount = WeightItemCount);
