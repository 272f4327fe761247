// Aids on the board: notes filled in from what each cell's row, column and box still allow, and the
// counting pad (numbers left, a finished number refused).
#include "PlayFixture.h"
#include "sudoku/play/SudokuMove.h"
#include "sudoku/play/SudokuPlayDriver.h"

namespace {

using Out = SudokuOutcome;
// The shipped 4 x 4 chapter puzzle 1: 2134 / 4321 / 1243 / 3412, empty cells 1, 2, 6, 9, 10, 12.
constexpr int kCp4 = 5;

// Each test starts its own game on a restarted app, so notes, lives and score do not carry over
// between tests.
class BoardAidsTest : public PlayFixture {
 protected:
  std::unique_ptr<SudokuPlayDriver> Play(int chapter, int number) {
    Restart();
    return std::make_unique<SudokuPlayDriver>(SudokuPlayDriver::MakeCpGame(chapter, number, true));
  }
  // Works on a sorted copy: the comparison does not depend on the order of the notes, and the
  // game's own list is left alone.
  static std::vector<int> NotesOf(const SudokuGameData& g, int cell) {
    std::vector<int> n = g.elements[static_cast<size_t>(cell)]->tokens;
    std::sort(n.begin(), n.end());
    return n;
  }
};

}  // namespace

TEST_F(BoardAidsTest, FillNotesWritesWhatEachCellStillAllows) {
  auto d = Play(kCp4, 1);
  SudokuGameData& g = d->game();
  // A note of the player's and a wrong number: both are replaced, the wrong number counts as not placed.
  ASSERT_TRUE(d->Select(9));
  ASSERT_EQ(d->Note(1), Out::Noted);
  // The answer of cell 10 is 4. Cells 6 and 9 both need 2 and share a column or a row with it, so
  // counting the wrong 2 as placed would take away their only note.
  ASSERT_EQ(d->EnterAt(10, 2), Out::Wrong);
  // Read after the wrong entry, so that its cost is not blamed on filling the notes.
  const int score = g.score, life = g.life, tools = g.tools;
  ASSERT_EQ(d->FillNotes(), Out::Noted);
  // The list names all six open cells, including those that had no notes before.
  EXPECT_EQ(d->last().notesCleared, (std::vector<int>{1, 2, 6, 9, 10, 12}));
  // By hand from the givens 2..4 / 43.1 / 1..3 / .412.
  const std::vector<std::pair<int, std::vector<int>>> want = {{1, {1}}, {2, {3}},  {6, {2}},
                                                              {9, {2}}, {10, {4}}, {12, {3}}};
  // Cell 1, for example, sees 2 and 4 in its row and 3 and 4 in its column, which leaves 1.
  for (const auto& [cell, notes] : want) EXPECT_EQ(NotesOf(g, cell), notes) << cell;
  EXPECT_EQ(g.elements[0]->type, EleType::Kowned) << "givens keep their numbers";
  EXPECT_EQ(std::make_tuple(g.score, g.life, g.tools), std::make_tuple(score, life, tools)) << "costs nothing";
  // The notes stay the player's to edit, and a right number clears what it rules out.
  ASSERT_TRUE(d->Select(2));
  ASSERT_EQ(d->Note(1), Out::Noted);
  EXPECT_EQ(NotesOf(g, 2), (std::vector<int>{1, 3}));
  // Cell 2 is in the same row, so it loses the 1 just added by hand and keeps the 3.
  ASSERT_EQ(d->EnterAt(1, 1), Out::Right);
  EXPECT_EQ(NotesOf(g, 2), (std::vector<int>{3})) << "1 placed in its row";
}

TEST_F(BoardAidsTest, FillNotesOnA9x9BoardHoldsEverySolutionAndNoPlacedPeer) {
  auto d = Play(0, 1);
  SudokuGameData& g = d->game();
  ASSERT_EQ(d->FillNotes(), Out::Noted);
  int cells = 0;
  for (int i : d->EmptyCells()) {
    ++cells;
    const auto& e = *g.elements[static_cast<size_t>(i)];
    const std::vector<int> notes = NotesOf(g, i);
    // The right number must be among the notes, or following them would lead the player astray.
    EXPECT_NE(std::find(notes.begin(), notes.end(), e.num), notes.end()) << i;
    for (int v = 1; v <= 9; ++v) {
      bool seen = false;
      for (const auto& o : g.elements)
        seen |= o->type == EleType::Kowned && o->num == v &&
                (o->x == e.x || o->y == e.y || o->currentGrid() == e.currentGrid());
      // Checked in both directions: a number is noted exactly when no placed cell in the same row,
      // column or box holds it. That catches missing notes as well as surplus ones.
      EXPECT_EQ(std::find(notes.begin(), notes.end(), v) != notes.end(), !seen) << i << " " << v;
    }
  }
  // Guards the loop above, which would prove little on a board with few open cells.
  EXPECT_GT(cells, 20);
  // Refused where it has nothing to work from.
  SudokuGameData empty;
  EXPECT_EQ(ApplyMove(empty, SudokuMove::FillNotes()).outcome, Out::Refused);
  EXPECT_EQ(ApplyMove(g, SudokuMove::FillNotes(), true).outcome, Out::Refused) << "a number in flight";
}

TEST_F(BoardAidsTest, ClearNotesEmptiesOneCellAndRefusesWhereThereAreNone) {
  auto d = Play(kCp4, 1);
  SudokuGameData& g = d->game();
  ASSERT_EQ(d->FillNotes(), Out::Noted);
  ASSERT_TRUE(d->Select(2));
  // Cell 2 now holds two notes, the filled 3 and this 1, so clearing has to remove more than one.
  ASSERT_EQ(d->Note(1), Out::Noted);
  const int score = g.score, life = g.life, tools = g.tools;
  ASSERT_EQ(d->ClearNotes(), Out::Noted);
  EXPECT_TRUE(g.elements[2]->tokens.empty());
  EXPECT_EQ(g.elements[2]->type, EleType::Unkowned) << "an empty cell again, open to a number";
  EXPECT_EQ(NotesOf(g, 1), (std::vector<int>{1})) << "other cells keep their notes";
  EXPECT_EQ(std::make_tuple(g.score, g.life, g.tools), std::make_tuple(score, life, tools)) << "costs nothing";
  EXPECT_EQ(d->ClearNotes(), Out::Refused) << "no notes left";
  ASSERT_TRUE(d->Select(0));
  EXPECT_EQ(d->ClearNotes(), Out::Refused) << "a given";
  EXPECT_EQ(g.elements[0]->type, EleType::Kowned);
  // Cell 1 still has its note, so the refusal can only come from the in-flight flag.
  EXPECT_EQ(ApplyMove(g, SudokuMove::ClearNotes(1), true).outcome, Out::Refused) << "a number in flight";
  EXPECT_EQ(ApplyMove(g, SudokuMove::ClearNotes(99)).outcome, Out::Refused) << "no such cell";
  ASSERT_TRUE(d->Select(2));
  EXPECT_EQ(d->Enter(3), Out::Right) << "the cleared cell takes its number";
}

TEST_F(BoardAidsTest, CountingPadRefusesAFinishedNumber) {
  auto d = Play(kCp4, 1);
  d->countingPad = true;
  SudokuGameData& g = d->game();
  // The position in the list is the number itself, so entry 0 stays 0. The ten givens hold three
  // 1s, two 2s, two 3s and three 4s.
  EXPECT_EQ(SudokuPlacedCounts(g), (std::vector<int>{0, 3, 2, 2, 3}));
  EXPECT_FALSE(SudokuNumberFinished(g, 4));
  // This is the fourth 4, and a number is finished once it stands as often as the board has rows.
  ASSERT_EQ(d->EnterAt(10, 4), Out::Right);
  EXPECT_TRUE(SudokuNumberFinished(g, 4));
  const int life = g.life;
  // The answer of cell 1 is 1, so a 4 let through here would be judged wrong.
  ASSERT_TRUE(d->Select(1));
  EXPECT_EQ(d->Enter(4), Out::Refused) << "would have cost a life";
  EXPECT_EQ(d->Note(4), Out::Refused);
  EXPECT_EQ(g.life, life);
  EXPECT_FALSE(d->InFlight());
  d->countingPad = false;
  // The same key in the same cell, so only the setting makes the difference.
  EXPECT_EQ(d->Enter(4), Out::Wrong) << "with the setting off the key takes it";
  // Numbers outside 1 to 4 do not count as finished on this board.
  EXPECT_FALSE(SudokuNumberFinished(g, 0));
  EXPECT_FALSE(SudokuNumberFinished(g, 5));
}
