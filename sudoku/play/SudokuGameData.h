// One Sudoku game in play: its mode, puzzle, one element per cell, lives, tips, score, seconds and win state.
// It turns a puzzle and its saved record into cells, writes the game back into the record, and on a chapter
// win records the best time and unlocks the next puzzle.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuCp.h"
#include "sudoku/engine/SudokuElement.h"

class SudokuToolLife;

enum class ModeType { Cp = 0, Custom = 1, Endless = 2, Daily = 3 };

class SudokuGameData {
 public:
  static constexpr const char* UNKOWN_CP = "unkown";

  ModeType modeType = ModeType::Cp;  // set by the creator before SetData
  int time = 0;                      // seconds played
  int score = 0;                     // may go negative
  int CR = 0;
  std::shared_ptr<Sudoku> sudoku;
  int life = 0;
  int tools = 0;
  // Element k is cell k. Outside the custom mode num is the solution value; in the custom mode it is the
  // cell's current value and every element is Kowned, IsFirstKowned marking the givens.
  std::vector<std::shared_ptr<SudokuElement>> elements;
  std::shared_ptr<SudokuElement> currentElement;
  bool IsWin = false;

  bool IsFail() const { return life <= 0; }
  bool IsOver() const { return life <= 0 || IsWin; }

  // Starting values: not won, lives and tips from the parameters "Life" and "Tool_Times", no time or score.
  void init();
  // Prepares the game for a puzzle: afresh with isReset, else resumed from its record when it has one (its
  // shown cells and its notes).
  void SetData(std::shared_ptr<Sudoku> s, bool isReset);
  // Writes the game into the puzzle's record (creating it, and filing it in its chapter's progress), the
  // notes of every note cell included.
  void CacheData();
  // Updates IsWin; a chapter win records the best time, unlocks the next puzzle and writes the progress.
  void CheckWin();
  // The title above the board, through the language table.
  std::string GetCpName() const;

  // Score and clock changes that stop at the ends of int instead of overflowing (values read from a save
  // file can be anything an int holds).
  void AddScore(int change);
  void AddSecond();

  // Where the lives-and-tips allowances come from: the entry's component once the entry sets this source;
  // a default-valued component while it is unset or gives nothing.
  static std::function<const SudokuToolLife*()>& ToolLifeSource();
  static const SudokuToolLife& ToolLife();

 private:
  // Puts saved notes back on the cells that can still hold them; values outside 1..CR and repeats dropped.
  void RestoreNotes(const std::map<int, std::vector<int>>& notes);
};
