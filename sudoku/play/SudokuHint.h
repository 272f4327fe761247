// The hint that teaches: the grader's next step on the board the player sees, shown in rungs, each a
// further tap. Rung 1 lights the region and names the technique, rung 2 lights the cells and says the
// step in one sentence, rung 3 is the tip on the cell of the next placement. Nothing here draws.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "sudoku/engine/SudokuGrader.h"

class SudokuGameData;

struct SudokuHint {
  static constexpr int kTipRung = 3;

  SudokuStep step;  // the step to teach: the first the grader takes from this board
  int target = -1;  // the cell of the grader's next placement, where the last rung's tip goes
  bool Ok() const { return target >= 0; }
};

// The board the player sees, row by row: givens and right entries, 0 elsewhere (notes and wrong numbers
// are not placed).
std::vector<int> SudokuPlayerBoard(const SudokuGameData& game);

// The hint for the board as it is; not Ok when the board is full or the game has no puzzle to solve.
SudokuHint SudokuFindHint(const SudokuGameData& game);

// The cells a rung lights: rung 1 the step's region (its pattern when it spans several), rung 2 the
// pattern and the placed cell; ascending.
std::vector<int> SudokuHintCells(const SudokuHint& hint, int rung, int cr);

// The sentence of rung 1 or 2, in the language txt gives for a key.
std::string SudokuHintText(const SudokuHint& hint, int rung, int cr,
                           const std::function<std::string(const std::string&)>& txt);
