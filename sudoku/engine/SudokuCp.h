// One chapter of shipped puzzles as plain data (the chapter files are read by the catalogue).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuRecords.h"

class SudokuCp {
 public:
  std::string name;                              // display name in the current language
  std::string nameOld;                           // the name exactly as stored in the file
  int index = 0;                                 // chapter number N of "cp_N"
  int cIndex = 0;                                // position in the level list
  std::vector<std::shared_ptr<Sudoku>> sudokus;  // ascending by puzzle number
  std::shared_ptr<SudokuCpUserData> userData;    // the player's progress; null until attached
};
