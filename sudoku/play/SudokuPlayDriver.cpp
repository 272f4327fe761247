#include "sudoku/play/SudokuPlayDriver.h"

#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/SudokuSaveGame.h"
#include "sudoku/play/SudokuCustomData.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuEndlessData.h"
#include "sudoku/play/SudokuUserDataStore.h"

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
  Bind();
  StartClock();
}

SudokuPlayDriver::~SudokuPlayDriver() {
  // The elements outlive the driver when the game is shared; their callbacks must not point back here.
  for (auto& e : game_->elements) {
    if (!e) continue;
    e->OnSetSuccess = nullptr;
    e->OnSetFail = nullptr;
  }
}

void SudokuPlayDriver::Bind() {
  for (auto& e : game_->elements) {
    if (!e) continue;
    e->OnSetSuccess = [this](SudokuElement& el) { OnSetSuccess(el); };
    e->OnSetFail = [this](SudokuElement& el) { OnSetFail(el); };
  }
}

void SudokuPlayDriver::StartClock() { clockRunning_ = game_->sudoku && !game_->IsOver(); }

bool SudokuPlayDriver::Select(int index) {
  if (index < 0 || index >= static_cast<int>(game_->elements.size())) return false;
  game_->currentElement = game_->elements[static_cast<size_t>(index)];
  return true;
}

SudokuPlayDriver::Entry SudokuPlayDriver::Enter(int number) {
  if (!game_->sudoku || game_->IsOver()) return Entry::Refused;
  std::shared_ptr<SudokuElement> e = game_->currentElement;
  if (!e) return Entry::Refused;
  if (game_->modeType == ModeType::Custom) {
    if (e->IsFirstKowned) return Entry::Refused;
    e->type = EleType::Kowned;
    e->num = number;
    auto& grid = game_->sudoku->numbers;
    if (static_cast<size_t>(e->y) < grid.size() && static_cast<size_t>(e->x) < grid[static_cast<size_t>(e->y)].size())
      grid[static_cast<size_t>(e->y)][static_cast<size_t>(e->x)] = number;
  } else if (e->type == EleType::Kowned) {
    return Entry::Refused;
  }
  last_ = Entry::Refused;
  e->Comparison(number);
  return last_;
}

SudokuPlayDriver::Entry SudokuPlayDriver::EnterAt(int index, int number) {
  if (!Select(index)) return Entry::Refused;
  return Enter(number);
}

SudokuPlayDriver::Entry SudokuPlayDriver::UseTip() {
  std::shared_ptr<SudokuElement> e = game_->currentElement;
  if (!game_->sudoku || game_->IsOver() || !e || e->type == EleType::Kowned) return Entry::Refused;
  if (game_->tools <= 0) return Entry::Refused;
  --game_->tools;
  last_ = Entry::Refused;
  OnSetSuccess(*e);
  return last_;
}

void SudokuPlayDriver::OnSetSuccess(SudokuElement& e) {
  e.type = EleType::Kowned;
  game_->AddScore(100);
  game_->CheckWin();
  if (game_->IsWin) {
    clockRunning_ = false;
    if (game_->modeType == ModeType::Daily) SudokuDailyInfo::inst().cache.isComplected = true;
    last_ = Entry::Won;
  } else {
    last_ = Entry::Right;
  }
}

void SudokuPlayDriver::OnSetFail(SudokuElement& e) {
  game_->AddScore(-100);
  --game_->life;
  if (game_->life <= 0) {
    clockRunning_ = false;
    last_ = Entry::Lost;
  } else {
    last_ = Entry::Wrong;
  }
}

void SudokuPlayDriver::Seconds(int n) {
  for (int i = 0; i < n && clockRunning_; ++i) game_->AddSecond();
}

bool SudokuPlayDriver::Save() { return game_ && SaveGameInPlay(*game_); }

void SudokuPlayDriver::Replay() {
  game_->SetData(game_->sudoku, true);
  Bind();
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
