/*
 * Plays a Sudoku game without a screen, through the same move rules, sounds and clock behaviour.
 * An entry has two halves: Tap checks it and puts the number in flight, and Land judges it through
 * Play; Enter does both at once. Play keeps the last result, collects sounds and stops the clock
 * at the end of a game. Time passes only when Seconds is called, and only while the clock runs and
 * the driver has focus.
 */
#include "sudoku/play/SudokuPlayDriver.h"

#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/SudokuSaveGame.h"

std::shared_ptr<SudokuGameData> SudokuPlayDriver::MakeGame(ModeType mode, std::shared_ptr<Sudoku> s, bool isReset) {
  auto game = std::make_shared<SudokuGameData>();
  // Must precede SetData, which builds the cells differently for a custom game.
  game->modeType = mode;
  game->SetData(std::move(s), isReset);
  return game;
}

std::shared_ptr<SudokuGameData> SudokuPlayDriver::MakeCpGame(int chapter, int number, bool isReset) {
  std::shared_ptr<Sudoku> s = SudokuManager::inst().GetSudoku(chapter, number);
  if (!s) return nullptr;
  return MakeGame(ModeType::Cp, std::move(s), isReset);
}

SudokuPlayDriver::SudokuPlayDriver(std::shared_ptr<SudokuGameData> game) : game_(std::move(game)) {
  // A null game becomes a blank one, so the other methods can use game_ without checking. With no
  // puzzle in it, its clock does not start.
  if (!game_) game_ = std::make_shared<SudokuGameData>();
  StartClock();
}

SudokuPlayDriver::~SudokuPlayDriver() = default;

void SudokuPlayDriver::StartClock() { clockRunning_ = game_->sudoku && !game_->IsOver(); }

bool SudokuPlayDriver::Select(int index) {
  if (index < 0 || index >= static_cast<int>(game_->elements.size())) return false;
  game_->currentElement = game_->elements[static_cast<size_t>(index)];
  return true;
}

// Without a selection this gives -1, which the move rules refuse, so callers pass it on unchecked.
int SudokuPlayDriver::SelectedCell() const {
  const auto& e = game_->currentElement;
  return e ? e->index : -1;
}

SudokuPlayDriver::Entry SudokuPlayDriver::Play(const SudokuMove& move) {
  last_ = ApplyMove(*game_, move, InFlight());
  if (const char* se = SudokuMoveSound(last_.outcome)) sounds_.emplace_back(se);
  // The screen stops its clock with the win and with the last life.
  if (last_.outcome == Entry::Won || last_.outcome == Entry::Lost) clockRunning_ = false;
  return last_.outcome;
}

SudokuPlayDriver::Entry SudokuPlayDriver::Enter(int number) {
  const Entry e = Tap(number);
  return InFlight() ? Land() : e;
}

SudokuPlayDriver::Entry SudokuPlayDriver::Tap(int number) {
  sounds_.emplace_back(kSudokuKeySound);
  const SudokuMove move = SudokuMove::Enter(SelectedCell(), number);
  const Entry can =
      countingPad && SudokuNumberFinished(*game_, number) ? Entry::Refused : CheckMove(*game_, move, InFlight());
  last_ = SudokuMoveResult{can, move.cell, {}, {}};
  if (can != Entry::Right) return can;
  // The cell is remembered with the number, so selecting another cell during the flight does not
  // change where it lands. The board is still untouched here.
  flying_ = number;
  flyingCell_ = move.cell;
  return can;
}

SudokuPlayDriver::Entry SudokuPlayDriver::Land() {
  if (!InFlight()) return Entry::Refused;
  const SudokuMove move = SudokuMove::Enter(flyingCell_, flying_);
  // The flight has to end before Play, which hands InFlight() to ApplyMove and would otherwise
  // have this very entry refused.
  flying_ = 0;
  flyingCell_ = -1;
  return Play(move);
}

SudokuPlayDriver::Entry SudokuPlayDriver::Note(int number) {
  sounds_.emplace_back(kSudokuKeySound);
  if (countingPad && SudokuNumberFinished(*game_, number))
    return last_ = SudokuMoveResult{Entry::Refused, SelectedCell(), {}, {}}, Entry::Refused;
  return Play(SudokuMove::Note(SelectedCell(), number));
}

SudokuPlayDriver::Entry SudokuPlayDriver::FillNotes() { return Play(SudokuMove::FillNotes()); }

SudokuPlayDriver::Entry SudokuPlayDriver::ClearNotes() { return Play(SudokuMove::ClearNotes(SelectedCell())); }

SudokuPlayDriver::Entry SudokuPlayDriver::EnterAt(int index, int number) {
  if (!Select(index)) return Entry::Refused;
  return Enter(number);
}

SudokuPlayDriver::Entry SudokuPlayDriver::UseTip() { return Play(SudokuMove::Tip(SelectedCell())); }

void SudokuPlayDriver::Seconds(int n) {
  // Advances one second at a time and stops early if the clock is stopped or focus is lost; zero
  // or a negative n adds nothing.
  for (int i = 0; i < n && clockRunning_ && focused_; ++i) game_->AddSecond();
}

// Saves on gaining focus as well as on losing it.
void SudokuPlayDriver::Focus(bool focused) {
  focused_ = focused;
  Save();
}

bool SudokuPlayDriver::Save() { return game_ && SaveGameInPlay(*game_); }

void SudokuPlayDriver::Replay() {
  // As the screen puts a replayed game up: a number still in flight goes home unjudged.
  flying_ = 0;
  flyingCell_ = -1;
  // The reset keeps the mode and puzzle but clears the selection, so a cell must be selected again
  // before the next entry.
  game_->SetData(game_->sudoku, true);
  StartClock();
}

// Cells that hold notes count as empty too.
std::vector<int> SudokuPlayDriver::EmptyCells() const {
  std::vector<int> out;
  for (const auto& e : game_->elements)
    if (e && e->type != EleType::Kowned) out.push_back(e->index);
  return out;
}

int SudokuPlayDriver::SolutionAt(int index) const { return game_->sudoku ? game_->sudoku->GetNumberByIndex(index) : 0; }
