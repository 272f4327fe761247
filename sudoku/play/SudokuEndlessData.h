// The endless run: one generated 9 x 9 puzzle per level, with fewer givens at each level, and its save file.
#pragma once
#include <memory>
#include <string>

#include "sudoku/engine/Sudoku.h"
#include "utils/SingerObject.h"

class SudokuEndlessData : public SingerObject<SudokuEndlessData> {
 public:
  static constexpr const char* LoadPath = "Data/Sudoku/endless";
  static constexpr int start = 72;

  std::shared_ptr<Sudoku> sudoku;  // the current endless puzzle; null until loaded or created
  int cp = 1;                      // the endless level, from 1

  // Givens at level cp: 72 - min(cp, 53), so 71 at level 1 and 19 from level 53 on.
  static int GetKonwedCount(int cp);

  // Reads the save file. A "content" that is not a solved 81-digit board, or a record showing fewer cells
  // than the level's givens, starts a new puzzle (level 1 without a readable board, else the saved level).
  // A file that does not read at all is kept aside first (SudokuUserDataStore::KeepIfDamaged). A saved
  // puzzle whose shown cells allow a second solution gets cells shown until it has one.
  void Load(const std::string& url = LoadPath);
  // Writes the puzzle record, "cp" and "content" when a puzzle with a record and a grid exists. False when
  // nothing was written.
  bool Save(const std::string& url = LoadPath);
  // A new solution with 72 - min(cp, 53) random givens, and as many more as it takes for one solution;
  // a reset record. The level becomes cp.
  void CreateCp(int cp);
  // Level + 1 and a new puzzle.
  void NextCp();
  // Back to level 1 with a new puzzle.
  void AgainNew();

  // Forgets the puzzle in memory (a fresh process, or after the data folder changed).
  void ResetState();
};
