// The solution grid of a save file's "content": 81 digits forming a solved 9 x 9 board.
#pragma once
#include <string>

#include "framework/data/JsonData.h"
#include "sudoku/engine/SudokuExtends.h"

class SudokuSaveGrid {
 public:
  // The grid of the member `key` when it is an 81-character digit string; empty otherwise.
  static SudokuGrid ReadDigits(const JsonData& doc, const std::string& key);
  // The same, and only when the digits form a correctly solved board (a save file's solution).
  static SudokuGrid ReadSolution(const JsonData& doc, const std::string& key);
  // Number of distinct cell indices of the list that lie on a board of side cr.
  static int CountCells(const std::vector<int>& cells, int cr);
};
