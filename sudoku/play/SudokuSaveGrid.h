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
  // The given cells of a generated puzzle, kept beside its solution under "givens" so that they still draw as
  // givens after a restart. Read back only when every one lies on the 9 x 9 board and among the record's
  // shown cells (a given is always shown); otherwise, or when missing, none: the save loads as it did before
  // the member existed.
  static void WriteGivens(JsonData& doc, const std::vector<int>& givens);
  static std::vector<int> ReadGivens(const JsonData& doc, const std::vector<int>& shown);
};
