/*
 * Builds a playable board from a puzzle and, when resuming, from its saved record, and later
 * writes the board back into that record. SetData reads modeType, so the mode has to be set before
 * it runs; it creates the elements row by row and puts saved notes on them last. During play the
 * elements hold the state, and CacheData copies them to the record in memory. CheckWin judges the
 * elements and, for a chapter game, calls CacheData before it touches best time, unlocks and
 * files.
 */
#include "sudoku/play/SudokuGameData.h"

#include <algorithm>
#include <climits>

#include "framework/language/LanguageManager.h"
#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/SudokuEndlessData.h"
#include "sudoku/play/SudokuSaveGrid.h"
#include "sudoku/play/SudokuToolLife.h"
#include "sudoku/play/SudokuUserDataStore.h"
#include "utils/UtilsArray.h"
#include "utils/UtilsString.h"

namespace {

// Fills {0} first and {1} second, so a "{1}" inside a0 would be replaced as well. With a1 left
// out, any {1} in the text disappears.
std::string Format(std::string text, const std::string& a0, const std::string& a1 = "") {
  text = UtilsString::ReplaceAll(std::move(text), "{0}", a0);
  return UtilsString::ReplaceAll(std::move(text), "{1}", a1);
}

// The sum is made in long long, where two ints cannot overflow, and then clamped: INT_MAX - 50
// plus 100 gives INT_MAX.
int SaturatingAdd(int a, int b) {
  long long r = static_cast<long long>(a) + b;
  if (r > INT_MAX) return INT_MAX;
  if (r < INT_MIN) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace

std::function<const SudokuToolLife*()>& SudokuGameData::ToolLifeSource() {
  static std::function<const SudokuToolLife*()> source;
  return source;
}

// The source is asked on every call and its pointer is not kept, so a component that appears or
// changes later is picked up by the next SetData.
const SudokuToolLife& SudokuGameData::ToolLife() {
  static const SudokuToolLife defaults;
  if (const auto& source = ToolLifeSource()) {
    if (const SudokuToolLife* t = source()) return *t;
  }
  return defaults;
}

void SudokuGameData::init() {
  IsWin = false;
  life = SudokuUserDataStore::DefaultLife();
  tools = SudokuUserDataStore::DefaultTools();
  time = 0;
  score = 0;
}

// Everything of the previous game is dropped before the null check, so a null puzzle leaves an
// empty board with starting values.
void SudokuGameData::SetData(std::shared_ptr<Sudoku> s, bool isReset) {
  init();
  sudoku = std::move(s);
  currentElement = nullptr;
  elements.clear();
  CR = 0;
  if (!sudoku) return;

  const SudokuToolLife& allow = ToolLife();
  // The limits are tested in this order so that a number past both gets 1 rather than 2. The
  // comparison is strict: a puzzle whose index equals a limit is not past it. Other board sizes
  // keep the values from init.
  if (sudoku->CR == Sudoku::STANDARD_CR4) {
    if (sudoku->index > allow.F4TL1)
      life = tools = 1;
    else if (sudoku->index > allow.F4TL2)
      life = tools = 2;
  } else if (sudoku->CR == Sudoku::STANDARD_CR6) {
    if (sudoku->index > allow.F6L1)
      life = tools = 1;
    else if (sudoku->index > allow.F6L2)
      life = tools = 2;
  }

  if (sudoku->CR <= 0) return;
  CR = sudoku->CR;
  const int cells = CR * CR;
  std::vector<int> shown = sudoku->kownedIndex;
  // The record's lives and tips replace the allowances chosen above. A reset skips this block, so
  // only the givens are shown, but the old record itself stays untouched until the next CacheData.
  if (!isReset && sudoku->userData) {
    const SudokuUserData& u = *sudoku->userData;
    shown = UtilsArray::CombineList(sudoku->kownedIndex, u.kowned);
    time = u.time;
    life = u.life;
    tools = u.tools;
    score = u.score;
    // Counted as distinct cells of the board, so a damaged record cannot claim a win it does not show.
    IsWin = modeType == ModeType::Custom ? Sudoku::CheckIsRight(sudoku->numbers, Sudoku::STANDARD_CR)
                                         : SudokuSaveGrid::CountCells(shown, CR) >= cells;
  }

  // One flag per cell makes repeated indices harmless and gives the loop below a direct lookup;
  // indices outside the board are dropped.
  std::vector<bool> isShown(static_cast<size_t>(cells), false);
  for (int k : shown)
    if (k >= 0 && k < cells) isShown[static_cast<size_t>(k)] = true;
  const GridType gType = SudokuElement::GridTypeOfSide(CR);
  elements.reserve(static_cast<size_t>(cells));
  // Row-major order keeps elements[k]->index equal to k, which code that finds a cell by its
  // position relies on. With CR 9, row 2 and column 5 give index 23; x is the column and y the
  // row.
  for (int i = 0; i < CR; ++i) {
    for (int j = 0; j < CR; ++j) {
      auto e = std::make_shared<SudokuElement>();
      e->gType = gType;
      e->x = j;
      e->y = i;
      e->num = sudoku->GetNumberByAxes(j, i);
      e->index = i * CR + j;
      if (modeType == ModeType::Custom) {
        e->type = EleType::Kowned;
        e->IsFirstKowned = sudoku->CheckIndexIsKowned(e->index);
      } else {
        e->type = isShown[static_cast<size_t>(e->index)] ? EleType::Kowned : EleType::Unkowned;
      }
      elements.push_back(std::move(e));
    }
  }
  // Notes go on last because RestoreNotes needs the finished elements and their types to tell
  // which cells may take them.
  if (!isReset && sudoku->userData) RestoreNotes(sudoku->userData->notes);
}

void SudokuGameData::RestoreNotes(const std::map<int, std::vector<int>>& notes) {
  for (const auto& [cell, values] : notes) {
    if (cell < 0 || cell >= static_cast<int>(elements.size())) continue;
    SudokuElement& e = *elements[static_cast<size_t>(cell)];
    // Only a cell that can still take notes: not shown, and in a custom game not a given.
    if (modeType == ModeType::Custom ? e.IsFirstKowned : e.type == EleType::Kowned) continue;
    std::vector<int> kept;
    // On a board with CR 4, saved values 3, 7, 3 leave just 3.
    for (int v : values)
      if (v >= 1 && v <= CR && std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
    // A cell with nothing left keeps its type instead of becoming a note cell without notes.
    if (kept.empty()) continue;
    e.type = EleType::Token;
    e.tokens = std::move(kept);
  }
}

void SudokuGameData::CacheData() {
  if (!sudoku) return;
  if (!sudoku->userData) sudoku->userData = SudokuUserDataStore::Create(nullptr);
  // Filed under its number in the chapter's progress even when the record came from elsewhere, so the
  // chapter's save always carries the record the game writes into.
  if (auto chapter = sudoku->cp.lock(); chapter && chapter->userData)
    chapter->userData->sudokus[sudoku->index] = sudoku->userData;

  // A reference to the shared record, so the chapter's progress sees these writes too.
  SudokuUserData& u = *sudoku->userData;
  u.time = time;
  u.index = sudoku->index;
  u.life = life;
  u.tools = tools;
  u.score = score;
  // Cleared first, so a cell that has since been filled or emptied leaves no old notes behind.
  u.notes.clear();
  for (const auto& e : elements)
    if (e && e->type == EleType::Token && !e->tokens.empty()) u.notes[e->index] = e->tokens;
  if (modeType == ModeType::Custom) {
    // The custom grid is addressed as nine cells to a row: element 23 goes to row 2, column 5.
    for (size_t k = 0; k < elements.size(); ++k) {
      const size_t row = k / 9, col = k % 9;
      if (elements[k] && row < sudoku->numbers.size() && col < sudoku->numbers[row].size())
        sudoku->numbers[row][col] = elements[k]->num;
    }
  } else {
    u.kowned.clear();
    for (const auto& e : elements)
      if (e && e->type == EleType::Kowned) u.kowned.push_back(e->index);
  }
}

void SudokuGameData::CheckWin() {
  if (elements.empty()) {
    IsWin = false;
    return;
  }
  // One cell that is not Kowned settles it. Outside the custom mode a full board is a win without
  // comparing numbers, because a cell turns Kowned in play only through a right entry or a tip.
  for (const auto& e : elements) {
    if (!e || e->type != EleType::Kowned) {
      IsWin = false;
      return;
    }
  }
  IsWin = modeType == ModeType::Custom ? (sudoku && Sudoku::CheckIsRight(sudoku->numbers, Sudoku::STANDARD_CR)) : true;

  if (modeType != ModeType::Cp || !sudoku) return;
  std::shared_ptr<SudokuCp> chapter = sudoku->cp.lock();
  if (!chapter) return;

  // The record is brought up to the winning state first and the chapter is written last, so the file on
  // disk holds the finished board, the best time and the unlock even if the game is never saved again.
  CacheData();
  if (sudoku->IsUnLock()) {
    // CacheData has just made sure that the record exists. A bestTime of 0 or less means none is
    // set yet: a first win at 90 stores 90, a later 120 leaves it, and 75 replaces it.
    SudokuUserData& u = *sudoku->userData;
    if (time < u.bestTime || u.bestTime <= 0) u.bestTime = time;
  }

  std::shared_ptr<Sudoku> next = SudokuManager::inst().GetNextSudoku(*sudoku);
  if (next && !next->IsUnLock()) {
    if (std::shared_ptr<SudokuCp> nextCp = next->cp.lock()) {
      // The next puzzle may belong to a chapter whose progress is not in memory; it is loaded
      // before unlockIndex is raised and saved.
      if (!nextCp->userData) {
        nextCp->userData = std::make_shared<SudokuCpUserData>();
        SudokuCpUserDataStore::Load(*nextCp->userData, nullptr);
        nextCp->userData->index = nextCp->index;
      }
      // The unlock mark only moves up. A next puzzle in this same chapter needs no save here, as
      // the last line of the method writes this chapter.
      if (nextCp->userData->unlockIndex < next->index) {
        nextCp->userData->unlockIndex = next->index;
        if (nextCp != chapter) SudokuCpUserDataStore::Save(*nextCp->userData);
      }
    }
  }
  if (chapter->userData) SudokuCpUserDataStore::Save(*chapter->userData);
}

// The fixed fallback name is returned when there is no puzzle, or when a chapter game's chapter no
// longer exists.
std::string SudokuGameData::GetCpName() const {
  if (!sudoku) return UNKOWN_CP;
  LanguageManager& lang = LanguageManager::inst();
  switch (modeType) {
    case ModeType::Cp: {
      std::shared_ptr<SudokuCp> chapter = sudoku->cp.lock();
      if (!chapter) return UNKOWN_CP;
      return Format(lang.GetTxt("sodukuWindowTxt13"), lang.GetTxt(chapter->name), std::to_string(sudoku->index));
    }
    case ModeType::Custom: return lang.GetTxt("sodukuWindowTxt14");
    case ModeType::Endless:
      return Format(lang.GetTxt("sodukuWindowTxt12"), std::to_string(SudokuEndlessData::inst().cp));
    case ModeType::Daily: return lang.GetTxt("每日一题");
  }
  return UNKOWN_CP;
}

void SudokuGameData::AddScore(int change) { score = SaturatingAdd(score, change); }

void SudokuGameData::AddSecond() {
  if (!IsOver() && time < INT_MAX) ++time;
}
