// The board's rules as moves: entries judged against the solution, notes and the notes a right number rules
// out, tips, regions completed, the win and the loss, refusals, and a number in flight holding the board.
#include <set>

#include "PlayFixture.h"
#include "sudoku/play/SudokuMove.h"
#include "sudoku/play/SudokuPlayDriver.h"

namespace {

using Out = SudokuOutcome;

// The shipped 4 x 4 chapter puzzle 1: 2134 / 4321 / 1243 / 3412, empty cells 1, 2, 6, 9, 10, 12.
constexpr int kCp4 = 5;

class MoveTest : public PlayFixture {
 protected:
  // A fresh game of the 4 x 4 puzzle, with the catalogue and progress read as at start-up.
  std::shared_ptr<SudokuGameData> Game4() {
    Restart();
    return SudokuPlayDriver::MakeCpGame(kCp4, 1, true);
  }
  static int Wrong(const SudokuGameData& g, int cell) { return g.elements[cell]->num % g.CR + 1; }
};

TEST_F(MoveTest, EntriesAreJudgedAgainstTheSolution) {
  auto game = Game4();
  SudokuGameData& g = *game;
  ASSERT_GE(g.life, 2);
  ASSERT_GE(g.tools, 1);
  using M = SudokuMove;
  // Moves that change nothing.
  const std::pair<M, const char*> refused[] = {
      {M::Enter(-1, 1), "no cell"},     {M::Enter(16, 1), "off the board"}, {M::Enter(0, 2), "a given"},
      {M::Enter(1, 0), "not a number"}, {M::Enter(1, 5), "above the side"}, {M::Note(0, 1), "a note on a given"},
      {M::Tip(0), "a tip on a given"},
  };
  for (const auto& [m, why] : refused) {
    EXPECT_EQ(ApplyMove(g, m).outcome, Out::Refused) << why;
    EXPECT_EQ(g.score, 0) << why;
  }

  // Wrong: 100 points and a life; the cell keeps its notes and type. Right: 100 points, the cell shown.
  ApplyMove(g, M::Note(1, 3));
  EXPECT_EQ(ApplyMove(g, M::Enter(1, Wrong(g, 1))).outcome, Out::Wrong);
  EXPECT_EQ(g.score, -100) << "the score may go negative";
  EXPECT_EQ(g.life, Life() - 1);
  EXPECT_EQ(g.elements[1]->type, EleType::Token);
  EXPECT_EQ(g.elements[1]->tokens, std::vector<int>{3});
  const SudokuMoveResult right = ApplyMove(g, M::Enter(1, 1));
  EXPECT_EQ(right.outcome, Out::Right);
  EXPECT_EQ(g.elements[1]->type, EleType::Kowned);
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(ApplyMove(g, M::Enter(1, 1)).outcome, Out::Refused) << "a shown cell cannot change";

  // A tip fills the cell with its solution as a right entry and costs one tip; with none left nothing moves.
  EXPECT_EQ(ApplyMove(g, M::Tip(2)).outcome, Out::Right);
  EXPECT_EQ(g.elements[2]->type, EleType::Kowned);
  EXPECT_EQ(g.tools, Tools() - 1);
  EXPECT_EQ(g.score, 100);
  g.tools = 0;
  EXPECT_EQ(ApplyMove(g, M::Tip(6)).outcome, Out::NoTips);
  EXPECT_EQ(g.elements[6]->type, EleType::Unkowned);
  EXPECT_EQ(g.score, 100);

  // The last life lost ends the game: every move is then refused as over.
  g.life = 1;
  EXPECT_EQ(ApplyMove(g, M::Enter(6, Wrong(g, 6))).outcome, Out::Lost);
  EXPECT_TRUE(g.IsFail());
  for (const M& m : {M::Enter(6, 2), M::Note(6, 1), M::Tip(6)}) EXPECT_EQ(ApplyMove(g, m).outcome, Out::Over);
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.elements[6]->type, EleType::Unkowned);
}

TEST_F(MoveTest, ARightNumberClearsTheNotesItRulesOut) {
  auto game = Game4();
  SudokuGameData& g = *game;
  for (int v : {3, 1, 3, 3}) ApplyMove(g, SudokuMove::Note(2, v));
  EXPECT_EQ(g.elements[2]->type, EleType::Token);
  EXPECT_EQ((g.elements[2]->tokens), (std::vector<int>{1, 3})) << "a second press removes, a third adds at the end";
  for (int v : {1, 2, 4}) ApplyMove(g, SudokuMove::Note(9, v));  // shares column 1 with cell 1
  for (int v : {1, 3}) ApplyMove(g, SudokuMove::Note(12, v));    // shares nothing with cell 1

  const SudokuMoveResult r = ApplyMove(g, SudokuMove::Enter(1, 1));
  ASSERT_EQ(r.outcome, Out::Right);
  // Cell 2 loses the 1 (row 0); cell 9 loses the 1 and the 4 already in its own column and box.
  EXPECT_EQ(g.elements[2]->tokens, std::vector<int>{3});
  EXPECT_EQ(g.elements[9]->tokens, std::vector<int>{2});
  EXPECT_EQ((g.elements[12]->tokens), (std::vector<int>{1, 3}));
  EXPECT_EQ(r.notesCleared, (std::vector<int>{2, 9})) << "the note cells to redraw, in board order";
}

TEST_F(MoveTest, CompletedRegionsFlashAndTheLastNumberWins) {
  auto game = Game4();
  SudokuGameData& g = *game;
  auto flashed = [](const SudokuMoveResult& r) {
    std::set<int> cells;
    for (const auto& list : r.flashes) cells.insert(list.begin(), list.end());
    return cells;
  };
  // Cell 1 completes the top-left box (all of it flashes); cell 2 then completes row 0, which flashes outward
  // from it (its column and box stay open).
  EXPECT_EQ(flashed(ApplyMove(g, SudokuMove::Enter(1, 1))), (std::set<int>{0, 1, 4, 5}));
  EXPECT_EQ(flashed(ApplyMove(g, SudokuMove::Enter(2, 3))), (std::set<int>{0, 1, 3}));
  EXPECT_TRUE(ApplyMove(g, SudokuMove::Enter(9, 1)).flashes.empty()) << "a wrong number flashes nothing";

  const std::pair<int, int> rest[] = {{6, 2}, {9, 2}, {10, 4}};
  for (auto [cell, v] : rest) EXPECT_EQ(ApplyMove(g, SudokuMove::Enter(cell, v)).outcome, Out::Right);
  EXPECT_EQ(ApplyMove(g, SudokuMove::Enter(12, 3)).outcome, Out::Won);
  EXPECT_TRUE(g.IsWin);

  // A daily win marks the day's puzzle done.
  SudokuDailyInfo::inst().CreateCp();
  SudokuDailyInfo::inst().cache.isComplected = false;
  auto daily = SudokuPlayDriver::MakeGame(ModeType::Daily, SudokuDailyInfo::inst().sudoku);
  std::vector<int> empty;
  for (const auto& e : daily->elements)
    if (e->type != EleType::Kowned) empty.push_back(e->index);
  for (int k : empty) ApplyMove(*daily, SudokuMove::Enter(k, daily->elements[k]->num));
  EXPECT_TRUE(daily->IsWin);
  EXPECT_TRUE(SudokuDailyInfo::inst().cache.isComplected);
}

// While a number flies to its cell the board takes no other move, and a refused move plays nothing beyond the
// key's tap; the judged number plays the sound of its result.
TEST_F(MoveTest, ANumberInFlightHoldsTheBoard) {
  SudokuPlayDriver d(Game4());
  SudokuGameData& g = d.game();
  d.Select(1);
  EXPECT_EQ(d.Tap(1), Out::Right);
  EXPECT_TRUE(d.InFlight());
  EXPECT_EQ(g.elements[1]->type, EleType::Unkowned) << "judged when it lands";
  EXPECT_EQ(d.UseTip(), Out::Refused);
  EXPECT_EQ(g.tools, Tools());
  EXPECT_EQ(d.Tap(2), Out::Refused);
  EXPECT_EQ(CheckMove(g, SudokuMove::Note(6, 1), true), Out::Refused);
  EXPECT_EQ(d.Land(), Out::Right);
  EXPECT_FALSE(d.InFlight());
  EXPECT_EQ(d.Land(), Out::Refused) << "nothing left in flight";

  g.life = 2;
  d.EnterAt(2, 1);  // wrong
  d.EnterAt(2, 1);  // wrong, the last life
  EXPECT_EQ(d.sounds(), (std::vector<std::string>{"12", "12", "3", "12", "21", "12", "41"}));

  SudokuPlayDriver w(Game4());
  const std::pair<int, int> all[] = {{1, 1}, {2, 3}, {6, 2}, {9, 2}, {10, 4}};
  for (auto [cell, v] : all) w.EnterAt(cell, v);
  w.Select(12);
  EXPECT_EQ(w.UseTip(), Out::Won);
  EXPECT_EQ(w.sounds().back(), "51") << "a winning tip plays the win";
  EXPECT_EQ(SudokuMoveSound(Out::Noted), nullptr);
  EXPECT_EQ(SudokuMoveSound(Out::NoTips), nullptr);
}

}  // namespace
