#include "sudoku/play/SudokuSaveGrid.h"

#include <algorithm>
#include <vector>

#include "framework/data/UtilsJson.h"
#include "sudoku/engine/Sudoku.h"

SudokuGrid SudokuSaveGrid::ReadDigits(const JsonData& doc, const std::string& key) {
  const JsonData* m = UtilsJson::GetJsonDataFromKey(doc, key);
  if (!m || !m->is_string()) return {};
  const std::string& s = m->get_ref<const std::string&>();
  if (s.size() != 81 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  return SudokuExtends::ParseStringToSudokuNumbers(s, 9);
}

SudokuGrid SudokuSaveGrid::ReadSolution(const JsonData& doc, const std::string& key) {
  SudokuGrid g = ReadDigits(doc, key);
  if (g.empty() || !Sudoku::CheckIsRight(g, 9)) return {};
  return g;
}

int SudokuSaveGrid::CountCells(const std::vector<int>& cells, int cr) {
  const int n = cr * cr;
  if (n <= 0) return 0;
  std::vector<bool> seen(static_cast<size_t>(n), false);
  int count = 0;
  for (int c : cells) {
    if (c < 0 || c >= n || seen[static_cast<size_t>(c)]) continue;
    seen[static_cast<size_t>(c)] = true;
    ++count;
  }
  return count;
}
