// The player's saved progress as plain data: one record per puzzle and one per chapter (reading and writing
// the save files lives with the play code).
#pragma once
#include <map>
#include <memory>
#include <vector>

// The player's record of one puzzle.
struct SudokuUserData {
  int index = 0;            // puzzle number inside its chapter; 0 for endless, daily and custom puzzles
  int time = 0;             // seconds played in the current or last game
  int bestTime = 0;         // fastest solve in seconds; 0 = never solved
  std::vector<int> kowned;  // cells shown when last saved: the givens and every correctly filled cell
  int life = 0;
  int tools = 0;
  int score = 0;
  std::map<int, std::vector<int>> notes;  // the notes of each note cell when last saved, by cell index
};

// The player's progress in one chapter.
struct SudokuCpUserData {
  static constexpr const char* Save_Path = "Data/Sudoku";
  static constexpr const char* CP = "cp_";

  // Puzzles up to this number are open, and the next one once this one is solved; -1 = chapter locked.
  int unlockIndex = -1;
  int index = 0;                                           // chapter number
  std::map<int, std::shared_ptr<SudokuUserData>> sudokus;  // by puzzle number
};
