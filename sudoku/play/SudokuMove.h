// The rules of the Sudoku board as values: a player's move (enter a number, toggle a note, use a tip) and
// the one function that applies it to the game in play and says what happened. The game screen animates
// the result; the headless driver and the tests call the same function. Nothing here draws.
#pragma once
#include <vector>

class SudokuGameData;

struct SudokuMove {
  enum class Kind { Enter, Note, Tip, FillNotes, ClearNotes };

  Kind kind = Kind::Enter;
  int cell = -1;   // cell index on the board
  int number = 0;  // the value entered or noted; unused by a tip

  static SudokuMove Enter(int cell, int number) { return {Kind::Enter, cell, number}; }
  static SudokuMove Note(int cell, int number) { return {Kind::Note, cell, number}; }
  static SudokuMove Tip(int cell) { return {Kind::Tip, cell, 0}; }
  // Every empty cell's notes become the numbers its row, column and box still allow; no cell needed.
  static SudokuMove FillNotes() { return {Kind::FillNotes, -1, 0}; }
  // Every note of the cell goes at once; refused when the cell holds no notes.
  static SudokuMove ClearNotes(int cell) { return {Kind::ClearNotes, cell, 0}; }
};

enum class SudokuOutcome {
  Right,    // a correct number; the game goes on
  Won,      // the correct number that completed the board
  Wrong,    // a wrong number: 100 points and a life lost, lives remain
  Lost,     // the wrong number that used the last life
  Noted,    // a note added or removed, the notes filled in, or a cell's notes cleared
  NoTips,   // a tip asked for with none left (the screen offers a video)
  Over,     // the game is already won or lost: nothing changed
  Refused,  // nothing changed: no such cell, or the cell cannot take this move
};

struct SudokuMoveResult {
  SudokuOutcome outcome = SudokuOutcome::Refused;
  int cell = -1;
  // Note cells sharing a row, column or box with a correct number, their notes cleared of the numbers now
  // placed; or every cell whose notes were filled in; in board order, for the screen to redraw.
  std::vector<int> notesCleared;
  // Cells to flash outward from the filled cell, in the order the screen plays them (left, right, top,
  // bottom, box); empty when no row, column or box was completed.
  std::vector<std::vector<int>> flashes;

  bool Changed() const {
    return outcome != SudokuOutcome::Over && outcome != SudokuOutcome::Refused && outcome != SudokuOutcome::NoTips;
  }
  bool Correct() const { return outcome == SudokuOutcome::Right || outcome == SudokuOutcome::Won; }
};

// What the move would do, without doing it: Over, Refused or NoTips when it cannot be made, otherwise the
// kind of change it makes (Noted, or Right for an entry or a tip whose judging is still to come). While a
// number is in flight every move is refused: that number's landing is still to be judged, and a tip or a
// second number would be judged against a board about to change. The screen asks before a number chip
// flies, and judges with ApplyMove when it lands.
SudokuOutcome CheckMove(const SudokuGameData& game, const SudokuMove& move, bool numberInFlight = false);

// Applies the move. An entry writes the custom grid, judges the number against the solution (+100 and the
// win test, or -100 and a life); a right number clears the notes it rules out and finds the completed
// regions; a tip costs one tip and fills the cell with its solution as a right entry; a daily win marks the
// day's puzzle done.
SudokuMoveResult ApplyMove(SudokuGameData& game, const SudokuMove& move, bool numberInFlight = false);

// How many of each number the board shows (givens and right entries): [n] for number n, [0] unused.
std::vector<int> SudokuPlacedCounts(const SudokuGameData& game);
// With the counting pad on, a number the board already shows as many times as its side is finished: its
// key is greyed and refuses entries and notes.
bool SudokuNumberFinished(const SudokuGameData& game, int number);

// The effect the board plays for a judged move: "3" right, "51" won, "21" wrong, "41" lost; nullptr for
// everything else (a note, a refusal, no tips left), which plays nothing beyond the key's own tap sound.
const char* SudokuMoveSound(SudokuOutcome outcome);

// The tap sound of a pad key, played on every tap, taken or refused.
inline constexpr const char* kSudokuKeySound = "12";
