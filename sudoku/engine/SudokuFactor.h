// Produces complete, randomly filled grids of a given side, row by row with per-row restarts.
#pragma once
#include <array>

#include "sudoku/engine/SudokuExtends.h"
#include "utils/SingerObject.h"

class SudokuFactor : public SingerObject<SudokuFactor> {
 public:
  static constexpr int maxTime = 100000;  // dead-end steps tolerated for one grid before starting over

  int errorTime = 0;
  SudokuGrid numbers;                   // the grid being built, numbers[row][col]
  static std::array<int, 9> numSource;  // values still to draw for the current cell
  bool isStandard = false;
  bool isStandard4 = false;
  bool isStandard6 = false;
  int curCR = 0;

  // A complete grid of side cr clamped to 2..9: rows and columns hold 1..n once, and so do the boxes of
  // sides 4 (2x2), 6 (2 rows x 3 columns) and 9 (3x3). Uses the shared random source.
  SudokuGrid Produce(int cr);

  // The values 1..n in random order over successive calls with time = 0, 1, ..., then 0.
  int generateNum(int time);
  bool isCorret(int row, int col) const;
  bool checkRow(int row, int col) const;
  bool checkLine(int col, int row) const;
  bool checkNine(int row, int col) const;
};
