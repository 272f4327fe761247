// Plays a Sudoku game without a screen: taps become the moves the game screen makes (ApplyMove), with the
// clock and the saves of the screen. Meant for tests and tools; animations, sounds, prompts and ads are the
// screen's.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sudoku/play/SudokuGameData.h"
#include "sudoku/play/SudokuMove.h"

class SudokuPlayDriver {
 public:
  using Entry = SudokuOutcome;

  // A new game of `s` in `mode`, resumed from the puzzle's record unless isReset (as the level list and
  // the main menu start one). The game's puzzle is null when s is null.
  static std::shared_ptr<SudokuGameData> MakeGame(ModeType mode, std::shared_ptr<Sudoku> s, bool isReset = false);
  // A chapter game on puzzle `number` of chapter `chapter` from the catalogue; null when there is no such
  // puzzle.
  static std::shared_ptr<SudokuGameData> MakeCpGame(int chapter, int number, bool isReset = false);

  // Puts the game "on the screen": starts the clock unless it is over.
  explicit SudokuPlayDriver(std::shared_ptr<SudokuGameData> game);
  ~SudokuPlayDriver();
  SudokuPlayDriver(const SudokuPlayDriver&) = delete;
  SudokuPlayDriver& operator=(const SudokuPlayDriver&) = delete;

  SudokuGameData& game() { return *game_; }
  const SudokuGameData& game() const { return *game_; }
  const std::shared_ptr<SudokuGameData>& gamePtr() const { return game_; }

  // Selects cell index (false when there is no such cell).
  bool Select(int index);
  // Enters number into the selected cell: the pad tap and the landing at once.
  Entry Enter(int number);
  // The pad tap alone, as on the screen: number sets off towards the selected cell (Right when it flies)
  // and is judged by Land(). Refused while a number is already in flight.
  Entry Tap(int number);
  // The number in flight lands and is judged; Refused when none is in flight.
  Entry Land();
  bool InFlight() const { return flying_ != 0; }
  // Adds or removes the note number in the selected cell.
  Entry Note(int number);
  // Selects cell index and enters number.
  Entry EnterAt(int index, int number);
  // Fills the selected cell with its solution for one tip (NoTips with none left: the video offer is the
  // screen's; Refused while a number is in flight).
  Entry UseTip();
  // Fills every empty cell's notes with the numbers its row, column and box still allow.
  Entry FillNotes();
  // Clears every note of the selected cell (Refused when it has none).
  Entry ClearNotes();
  // The counting pad setting (the screen's is on by default): on, a number the board shows as often as its
  // side is refused. Off here unless a test asks, so the bare rules stay what is played.
  bool countingPad = false;

  // The clock: whole seconds while it runs (it stops with the win and with the last life) and the game has
  // the focus.
  void Seconds(int n);
  bool ClockRunning() const { return clockRunning_; }
  // The application gains or loses the focus (a full-screen ad, another window): the clock holds while it
  // is away, and the game is saved on every change, as the screen does.
  void Focus(bool focused);

  // The screen's save: the game into its record, then that mode's file (chapter progress, custom, endless,
  // daily with the win as isComplete). False when no file was written.
  bool Save();
  // Starts the same puzzle afresh (the screen's replay of a chapter puzzle).
  void Replay();

  // What the last move did (its notes cleared and regions completed too).
  const SudokuMoveResult& last() const { return last_; }
  // The effects the screen would have played so far, by name, in order.
  const std::vector<std::string>& sounds() const { return sounds_; }

  // Cells not yet showing their number, in cell order; the solution of a cell.
  std::vector<int> EmptyCells() const;
  int SolutionAt(int index) const;

 private:
  void StartClock();
  Entry Play(const SudokuMove& move);
  int SelectedCell() const;

  std::shared_ptr<SudokuGameData> game_;
  bool clockRunning_ = false;
  bool focused_ = true;
  SudokuMoveResult last_;
  std::vector<std::string> sounds_;
  int flying_ = 0;       // the number in flight, 0 when none
  int flyingCell_ = -1;  // the cell it flies to
};
