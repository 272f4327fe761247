#include "sudoku/play/SudokuPlayDriver.h"

#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/SudokuSaveGame.h"

std::shared_ptr<SudokuGameData> SudokuPlayDriver::MakeGame(ModeType mode, std::shared_ptr<Sudoku> s, bool isReset) {
  auto game = std::make_shared<SudokuGameData>();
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

SudokuPlayDriver::Entry SudokuPlayDriver::Play(const SudokuMove& move) {
  last_ = ApplyMove(*game_, move);
  // The screen stops its clock with the win and with the last life.
  if (last_.outcome == Entry::Won || last_.outcome == Entry::Lost) clockRunning_ = false;
  return last_.outcome;
}

SudokuPlayDriver::Entry SudokuPlayDriver::Enter(int number) {
  const auto& e = game_->currentElement;
  return Play(SudokuMove::Enter(e ? e->index : -1, number));
}

SudokuPlayDriver::Entry SudokuPlayDriver::Note(int number) {
  const auto& e = game_->currentElement;
  return Play(SudokuMove::Note(e ? e->index : -1, number));
}

SudokuPlayDriver::Entry SudokuPlayDriver::EnterAt(int index, int number) {
  if (!Select(index)) return Entry::Refused;
  return Enter(number);
}

SudokuPlayDriver::Entry SudokuPlayDriver::UseTip() {
  const auto& e = game_->currentElement;
  return Play(SudokuMove::Tip(e ? e->index : -1));
}

void SudokuPlayDriver::Seconds(int n) {
  for (int i = 0; i < n && clockRunning_; ++i) game_->AddSecond();
}

bool SudokuPlayDriver::Save() { return game_ && SaveGameInPlay(*game_); }

void SudokuPlayDriver::Replay() {
  game_->SetData(game_->sudoku, true);
  StartClock();
}

std::vector<int> SudokuPlayDriver::EmptyCells() const {
  std::vector<int> out;
  for (const auto& e : game_->elements)
    if (e && e->type != EleType::Kowned) out.push_back(e->index);
  return out;
}

int SudokuPlayDriver::SolutionAt(int index) const {
  return game_->sudoku ? game_->sudoku->GetNumberByIndex(index) : 0;
}
