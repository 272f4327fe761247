// Makes one graded puzzle with exactly one solution, fast enough to call while a player waits: a random
// grid from the counter's filler, givens taken away in random order while the rest still forces them, then
// graded. Draws from the shared random source.
#pragma once
#include <vector>

#include "sudoku/engine/SudokuGrader.h"

struct SudokuMadePuzzle {
  int cr = 9;
  std::vector<int> solution;  // row by row
  std::vector<int> givens;    // the puzzle: solution at the givens, 0 elsewhere
  SudokuGrade grade;
  int tries = 0;         // puzzles made to find this one
  bool matched = false;  // its grade level is the one asked for (always true for level 0)
};

class SudokuPuzzleMaker {
 public:
  // A puzzle of side cr (4, 6 or 9; others are made on rows and columns) from which no given can be
  // removed. level 0 takes the first one made; level 1..4 (SudokuGrade::Level) keeps making puzzles until
  // one has that level, at most maxTries of them, and otherwise returns the one whose level came closest.
  static SudokuMadePuzzle MakeGraded(int level = 0, int cr = 9, int maxTries = 1000);

  // A minimal unique puzzle made from the given complete grid, removing givens in a random order.
  static std::vector<int> Minimise(const std::vector<int>& solution, int cr);

  // Shows cells of `solution` beside `shown` until the puzzle has one solution: while the counter finds
  // two, one cell where those two differ is appended to `shown`, which rules out at least one of them.
  // The cell is drawn from a source seeded by `solution` and `shown`, so the same puzzle always gets the
  // same cells and the shared random source is not drawn from. Returns how many cells were added; -1,
  // leaving `shown` alone, when `solution` is not a complete grid of side cr or `shown` holds a cell
  // outside the board.
  static int ShowUntilUnique(const std::vector<int>& solution, int cr, std::vector<int>& shown);
};
