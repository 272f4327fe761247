/*
 * Judges and applies a player's move on the game's elements. ApplyMove first asks CheckMove, which
 * changes nothing, and goes on only if the answer means a change. Entries and tips end in Right or
 * Wrong, which adjust the score and, respectively, run the win test or take a life; note moves
 * edit the cells' tokens directly. The order inside these steps matters, because a chapter win
 * saves the game from within CheckWin.
 */
#include "sudoku/play/SudokuMove.h"

#include <algorithm>
#include <set>

#include "sudoku/engine/SudokuMgrExt.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuGameData.h"

namespace {

// Relies on element k being cell k. Null covers both an index off the board and an empty slot.
SudokuElement* CellOf(const SudokuGameData& game, int cell) {
  if (cell < 0 || cell >= static_cast<int>(game.elements.size())) return nullptr;
  return game.elements[static_cast<size_t>(cell)].get();
}

// A cell shares a region with itself, so callers that must leave it out compare the pointers.
bool SameRegion(const SudokuElement& a, const SudokuElement& b) {
  return a.x == b.x || a.y == b.y || a.currentGrid() == b.currentGrid();
}

// Removing the last note leaves the cell a Token with an empty list, so code that looks for notes
// has to test the list as well as the type.
void ToggleNote(SudokuElement& e, int n) {
  e.type = EleType::Token;
  auto it = std::find(e.tokens.begin(), e.tokens.end(), n);
  if (it != e.tokens.end())
    e.tokens.erase(it);
  else
    e.tokens.push_back(n);
}

// After a correct number in e: every note cell sharing e's row, column or box drops the notes already
// placed in its own row, column or box.
std::vector<int> ClearNotes(SudokuGameData& game, const SudokuElement& e) {
  std::vector<int> changed;
  for (auto& fp : game.elements) {
    SudokuElement* f = fp.get();
    if (!f || f == &e || f->type != EleType::Token || !SameRegion(*f, e)) continue;
    // Rebuilt for each note cell from that cell's own regions. The number just entered is included
    // because Right marks its cell Kowned beforehand.
    std::set<int> known;
    for (auto& op : game.elements)
      if (op && op->type == EleType::Kowned && SameRegion(*op, *f)) known.insert(op->num);
    std::erase_if(f->tokens, [&](int n) { return known.count(n) > 0; });
    // Listed even if no note was dropped, so the result names the note cells examined rather than
    // those that changed.
    changed.push_back(f->index);
  }
  return changed;
}

// The numbers no placed cell of e's row, column or box holds, ascending.
std::vector<int> Allowed(const SudokuGameData& game, const SudokuElement& e) {
  // One slot more than CR lets a number be its own index. If the regions show 1, 2, 3, 5, 8 and 9
  // on a 9-wide board, the result is 4, 6, 7.
  std::vector<bool> taken(static_cast<size_t>(game.CR) + 1, false);
  for (auto& op : game.elements)
    if (op && op->type == EleType::Kowned && op.get() != &e && SameRegion(*op, e) && op->num >= 1 && op->num <= game.CR)
      taken[static_cast<size_t>(op->num)] = true;
  std::vector<int> out;
  for (int n = 1; n <= game.CR; ++n)
    if (!taken[static_cast<size_t>(n)]) out.push_back(n);
  return out;
}

// Replaces whatever notes the player had made. Placed cells are not altered, so the order of the
// walk does not affect the result.
std::vector<int> FillNotes(SudokuGameData& game) {
  std::vector<int> changed;
  for (auto& fp : game.elements) {
    SudokuElement* f = fp.get();
    if (!f || f->type == EleType::Kowned) continue;
    f->type = EleType::Token;
    f->tokens = Allowed(game, *f);
    changed.push_back(f->index);
  }
  return changed;
}

SudokuMoveResult Right(SudokuGameData& game, SudokuElement& e) {
  SudokuMoveResult r;
  r.cell = e.index;
  // The type and the score must be set before CheckWin: it looks for cells that are not Kowned,
  // and on a chapter win it stores the score in the saved record.
  e.type = EleType::Kowned;
  game.AddScore(100);
  game.CheckWin();
  if (SudokuFlashGroup* g = SudokuMgrExt::inst().GetFlashGroup(&game, e.index)) {
    for (const std::vector<int>* list : {&g->left, &g->right, &g->top, &g->bottom, &g->grid})
      if (!list->empty()) r.flashes.push_back(*list);
  }
  if (game.IsWin) {
    r.outcome = SudokuOutcome::Won;
    if (game.modeType == ModeType::Daily) SudokuDailyInfo::inst().cache.isComplected = true;
  } else {
    // Notes are cleared only while the game goes on; a won board has every cell Kowned and so no
    // note cells.
    r.outcome = SudokuOutcome::Right;
    r.notesCleared = ClearNotes(game, e);
  }
  return r;
}

// The cell is left as it was, notes included, so a wrong number never reaches the board. With one
// life left, the count drops to 0 and the outcome is Lost.
SudokuMoveResult Wrong(SudokuGameData& game, const SudokuElement& e) {
  SudokuMoveResult r;
  r.cell = e.index;
  game.AddScore(-100);
  --game.life;
  r.outcome = game.life <= 0 ? SudokuOutcome::Lost : SudokuOutcome::Wrong;
  return r;
}

}  // namespace

SudokuOutcome CheckMove(const SudokuGameData& game, const SudokuMove& move, bool numberInFlight) {
  if (!game.sudoku || numberInFlight) return SudokuOutcome::Refused;
  if (game.IsOver()) return SudokuOutcome::Over;
  // The custom board is the player's own working grid, with no solution to fill notes from.
  if (move.kind == SudokuMove::Kind::FillNotes)
    return game.modeType == ModeType::Custom ? SudokuOutcome::Refused : SudokuOutcome::Noted;
  const SudokuElement* e = CellOf(game, move.cell);
  if (!e) return SudokuOutcome::Refused;
  const bool custom = game.modeType == ModeType::Custom;
  switch (move.kind) {
    case SudokuMove::Kind::Enter:
    case SudokuMove::Kind::Note:
      if (move.number < 1 || move.number > game.CR) return SudokuOutcome::Refused;
      // A custom cell holds the player's working value, so only the givens are fixed there.
      if (custom ? e->IsFirstKowned : e->type == EleType::Kowned) return SudokuOutcome::Refused;
      return move.kind == SudokuMove::Kind::Note ? SudokuOutcome::Noted : SudokuOutcome::Right;
    case SudokuMove::Kind::FillNotes: break;
    case SudokuMove::Kind::ClearNotes:
      return e->type == EleType::Token && !e->tokens.empty() ? SudokuOutcome::Noted : SudokuOutcome::Refused;
    case SudokuMove::Kind::Tip:
      // Tested before the tip count, so a filled cell gives Refused and not NoTips even when no
      // tips remain.
      if (custom || e->type == EleType::Kowned) return SudokuOutcome::Refused;
      return game.tools <= 0 ? SudokuOutcome::NoTips : SudokuOutcome::Right;
  }
  return SudokuOutcome::Refused;
}

SudokuMoveResult ApplyMove(SudokuGameData& game, const SudokuMove& move, bool numberInFlight) {
  SudokuMoveResult r;
  r.cell = move.cell;
  r.outcome = CheckMove(game, move, numberInFlight);
  if (!r.Changed()) return r;
  if (move.kind == SudokuMove::Kind::FillNotes) {
    r.notesCleared = FillNotes(game);
    return r;
  }
  // CheckMove has already established that the cell exists and the number is in range. FillNotes
  // had to return above, as it has no cell.
  SudokuElement& e = *CellOf(game, move.cell);
  switch (move.kind) {
    case SudokuMove::Kind::Note: ToggleNote(e, move.number); return r;
    // The tip is paid for first, since Right may save the game. No number is written: outside the
    // custom mode, num already holds the solution.
    case SudokuMove::Kind::Tip: --game.tools; return Right(game, e);
    case SudokuMove::Kind::FillNotes: return r;
    case SudokuMove::Kind::ClearNotes:
      e.tokens.clear();
      e.type = EleType::Unkowned;
      return r;
    case SudokuMove::Kind::Enter:
      if (game.modeType == ModeType::Custom) {
        // The grid must be written before Right runs, because CheckWin tests the grid in a custom
        // game. Setting num also makes the comparison below true, so a custom entry never costs a
        // life.
        e.type = EleType::Kowned;
        e.num = move.number;
        auto& grid = game.sudoku->numbers;
        const auto x = static_cast<size_t>(e.x), y = static_cast<size_t>(e.y);
        if (y < grid.size() && x < grid[y].size()) grid[y][x] = move.number;
      }
      return move.number == e.num ? Right(game, e) : Wrong(game, e);
  }
  return r;
}

std::vector<int> SudokuPlacedCounts(const SudokuGameData& game) {
  // The max keeps a negative CR from turning into a huge size.
  std::vector<int> counts(static_cast<size_t>(std::max(game.CR, 0)) + 1, 0);
  for (auto& e : game.elements)
    if (e && e->type == EleType::Kowned && e->num >= 1 && e->num <= game.CR) ++counts[static_cast<size_t>(e->num)];
  return counts;
}

bool SudokuNumberFinished(const SudokuGameData& game, int number) {
  if (number < 1 || number > game.CR) return false;
  // Counted afresh on each call. At least CR is asked for, not exactly CR, since a custom board
  // can show a number too often.
  return SudokuPlacedCounts(game)[static_cast<size_t>(number)] >= game.CR;
}

const char* SudokuMoveSound(SudokuOutcome outcome) {
  switch (outcome) {
    case SudokuOutcome::Right: return "3";
    case SudokuOutcome::Won: return "51";
    case SudokuOutcome::Wrong: return "21";
    case SudokuOutcome::Lost: return "41";
    default: return nullptr;
  }
}
