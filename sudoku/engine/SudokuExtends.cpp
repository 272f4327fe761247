/*
 * Converts between row-by-row indexes, column and row pairs, digit strings and grids; the side
 * comes in with each call that needs it, as nothing is stored.
 */
#include "sudoku/engine/SudokuExtends.h"

#include "platform/Log.h"

IntVector2 SudokuExtends::IndexToAxes(int eleIndex, int cr) {
  // Keeps the division below from meeting a zero side.
  if (cr <= 0) return IntVector2(0, 0);
  return IntVector2(eleIndex % cr, eleIndex / cr);
}

int SudokuExtends::AxesToIndex(int x, int y, int cr) { return x + y * cr; }

int SudokuExtends::AxesToIndex(const IntVector2& xy, int cr) { return xy.x() + xy.y() * cr; }

SudokuGrid SudokuExtends::ParseStringToSudokuNumbers(const std::string& str, int cr) {
  // The length is compared in floating point, as the saved files were always checked.
  if (str.empty() || cr <= 0 || static_cast<double>(str.size()) != static_cast<double>(cr) * static_cast<double>(cr)) {
    plat::Debug::LogError("数据不正确");
    return {};
  }
  SudokuGrid grid(cr, std::vector<int>(cr, 0));
  size_t k = 0;
  for (int y = 0; y < cr; ++y)
    for (int x = 0; x < cr; ++x, ++k) {
      char c = str[k];
      grid[y][x] = (c >= '0' && c <= '9') ? c - '0' : 0;
    }
  return grid;
}

std::string SudokuExtends::SudokuNumbersToString(const SudokuGrid& arr) {
  std::string s;
  // A value of 10 or more takes two characters, so only single digits keep the length the parser
  // expects.
  for (const auto& row : arr)
    for (int v : row) s += std::to_string(v);
  return s;
}
