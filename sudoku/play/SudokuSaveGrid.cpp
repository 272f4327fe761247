/*
 * Turns members of a save document into grids and cell lists, treating a malformed member as
 * absent: the readers return an empty result, not a partial one. ReadSolution builds on ReadDigits
 * and adds the check for a solved board, while ReadGivens tests each index against the cells the
 * record shows.
 */
#include "sudoku/play/SudokuSaveGrid.h"

#include <algorithm>
#include <vector>

#include "framework/data/UtilsJson.h"
#include "sudoku/engine/Sudoku.h"

SudokuGrid SudokuSaveGrid::ReadDigits(const JsonData& doc, const std::string& key) {
  const JsonData* m = UtilsJson::GetJsonDataFromKey(doc, key);
  if (!m || !m->is_string()) return {};
  const std::string& s = m->get_ref<const std::string&>();
  // Checked before parsing, so the parser gets exactly 81 characters from 0 to 9.
  if (s.size() != 81 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  return SudokuExtends::ParseStringToSudokuNumbers(s, 9);
}

SudokuGrid SudokuSaveGrid::ReadSolution(const JsonData& doc, const std::string& key) {
  SudokuGrid g = ReadDigits(doc, key);
  if (g.empty() || !Sudoku::CheckIsRight(g, 9)) return {};
  return g;
}

// With cr 9, the list {3, 3, 80, 81, -1} counts 2.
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

void SudokuSaveGrid::WriteGivens(JsonData& doc, const std::vector<int>& givens) {
  doc["givens"] = UtilsJson::GetListString(givens);
}

std::vector<int> SudokuSaveGrid::ReadGivens(const JsonData& doc, const std::vector<int>& shown) {
  const JsonData* m = UtilsJson::GetJsonDataFromKey(doc, "givens");
  if (!m || !m->is_string()) return {};
  std::vector<int> givens = UtilsJson::GetListIntFromKey(doc, "givens");
  const int cells = Sudoku::STANDARD_CR * Sudoku::STANDARD_CR;
  std::vector<bool> seen(static_cast<size_t>(cells), false);
  for (int k : givens) {
    // One bad or repeated index discards the whole list.
    if (k < 0 || k >= cells || seen[static_cast<size_t>(k)]) return {};
    if (std::find(shown.begin(), shown.end(), k) == shown.end()) return {};
    seen[static_cast<size_t>(k)] = true;
  }
  return givens;
}
