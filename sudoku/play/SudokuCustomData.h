// The player's own puzzle: the 81 digits as entered ("content_base"), the working grid and its save file.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sudoku/engine/Sudoku.h"
#include "utils/SingerObject.h"

class SudokuCustomData : public SingerObject<SudokuCustomData> {
 public:
  static constexpr const char* LoadPath = "Data/Sudoku/custom";

  std::shared_ptr<Sudoku> sudoku;  // the custom puzzle in play; its grid is the player's working grid
  std::vector<int> kownedEditor;   // the given cells the player entered
  std::string content_base;        // the puzzle as entered: 81 digits, 0 = empty cell
  std::string url = LoadPath;

  // Reads the custom file. A "content_base" that is not 81 characters logs "数据有误，请重新设置自定义数据" and
  // loads nothing. Otherwise the givens are its cells holding 1-9, the working grid is "content" (or
  // "content_base" when that is missing or not 81 characters), the givens keep their entered values, and
  // the record is read from the same file.
  bool Load();
  // The record and "content" when a puzzle exists, then "content_base". False when the write failed.
  bool Save();
  // Stores a new puzzle as entered and drops the one in memory, so the next Load starts it afresh.
  bool SaveBaseData(const std::string& s);
  // The working grid back to the puzzle as entered, the givens kept; false when "content_base" is not a
  // 9 x 9 digit string.
  bool ReStart();

  // Forgets everything in memory (a fresh process, or after the data folder changed).
  void ResetState();

 private:
  // The grid of content_base with the entered givens, or nothing (logged) when content_base is unusable.
  bool ParseBase(SudokuGrid& grid);
};
