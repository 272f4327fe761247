// Cell arithmetic with an explicit board side, and the digit-string form of a grid.
#pragma once
#include <string>
#include <vector>

#include "utils/IntVector.h"

// A grid read as grid[row][column]. An empty grid stands for "no grid".
using SudokuGrid = std::vector<std::vector<int>>;

class SudokuExtends {
 public:
  static IntVector2 IndexToAxes(int eleIndex, int cr);
  static int AxesToIndex(int x, int y, int cr);
  static int AxesToIndex(const IntVector2& xy, int cr);

  // Digit string (cr*cr characters, row by row) to a grid; a non-digit character reads as 0. The empty
  // grid, with the error line "数据不正确", when the length is not cr*cr.
  static SudokuGrid ParseStringToSudokuNumbers(const std::string& str, int cr);

  // Each cell's decimal form, row by row, no separator; "" for an empty grid.
  static std::string SudokuNumbersToString(const SudokuGrid& arr);
};
