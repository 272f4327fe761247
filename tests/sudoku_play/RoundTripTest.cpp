// Games played in two sittings: saved, everything rebuilt from the data folder as a new process would,
// resumed (with their notes and givens) and finished; saves of the earlier version still load.
#include "PlayFixture.h"
#include "sudoku/play/SudokuPlayDriver.h"

namespace {

using Entry = SudokuPlayDriver::Entry;

// Plays a game through SudokuPlayDriver, saves it, calls Restart to drop the in-memory state and
// reload from disk, then builds a second game and compares it with the first. Open hides how each
// mode obtains its puzzle, and Notes reduces a game to a map that can be compared directly. Values
// needed after Restart are copied out beforehand, because the puzzles and records are rebuilt. The
// last test skips the first sitting and starts from stored files instead.
class RoundTripTest : public PlayFixture {
 protected:
  // The puzzle a mode's game plays: a fresh one before the first sitting, the saved one after a restart.
  static std::shared_ptr<Sudoku> Open(ModeType mode, bool fresh) {
    switch (mode) {
      // `fresh` makes no difference here: chapter puzzles come from the catalogue, and start-up
      // has already attached any saved record.
      case ModeType::Cp: return Puzzle(1, 1);
      case ModeType::Endless:
        fresh ? SudokuEndlessData::inst().CreateCp(2) : SudokuEndlessData::inst().Load();
        return SudokuEndlessData::inst().sudoku;
      case ModeType::Daily:
        fresh ? SudokuDailyInfo::inst().CreateCp() : SudokuDailyInfo::inst().Load();
        return SudokuDailyInfo::inst().sudoku;
      case ModeType::Custom: {
        SudokuCustomData& c = SudokuCustomData::inst();
        if (fresh) {
          std::string base = SudokuExtends::SudokuNumbersToString(Puzzle(0, 1)->numbers);
          // Blanks the 41 even cells, 0 to 80, which leaves 40 givens.
          for (int k = 0; k < 81; k += 2) base[k] = '0';  // odd cells given
          EXPECT_TRUE(c.SaveBaseData(base));
        }
        // Runs in both sittings; in the first it picks up the base that SaveBaseData has just
        // stored.
        EXPECT_TRUE(c.Load());
        return c.sudoku;
      }
    }
    return nullptr;
  }
  static std::map<int, std::vector<int>> Notes(const SudokuGameData& g) {
    std::map<int, std::vector<int>> out;
    // Only cells of type Token count, so a note cell that comes back as plain empty is absent from
    // the map.
    for (const auto& e : g.elements)
      if (e->type == EleType::Token) out[e->index] = e->tokens;
    return out;
  }
};

TEST_F(RoundTripTest, AChapterGameResumesWhereItWasSavedAndFinishes) {
  Restart();
  std::vector<int> empty;
  int life = 0, tools = 0, score = 0;
  {
    SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(1, 1));
    std::vector<int> open = d.EmptyCells();
    ASSERT_GT(open.size(), 8u);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(d.EnterAt(open[i], d.SolutionAt(open[i])), Entry::Right);
    // The expression yields a digit from 1 to 9 that differs from the solution: 4 gives 5, and 9
    // wraps to 1.
    ASSERT_EQ(d.EnterAt(open[4], d.SolutionAt(open[4]) % 9 + 1), Entry::Wrong);
    d.Select(open[5]);
    ASSERT_EQ(d.UseTip(), Entry::Right);
    d.Seconds(37);
    ASSERT_TRUE(d.Save());
    // Taken after the tip, so this list holds just the cells the second sitting still has to fill.
    empty = d.EmptyCells();
    life = d.game().life;
    tools = d.game().tools;
    score = d.game().score;
  }
  // Four right entries at 100 each; the wrong entry and the tip add nothing.
  EXPECT_EQ(score, 400);
  EXPECT_TRUE(log.Has(plat::LogType::Log, "save1"));

  Restart();
  SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(1, 1));
  // From here to the clock check, each value must come from the saved record, as the new driver
  // shares nothing with the first.
  EXPECT_EQ(d.EmptyCells(), empty);
  EXPECT_EQ(d.game().life, life);
  EXPECT_EQ(d.game().tools, tools);
  EXPECT_EQ(d.game().score, score);
  EXPECT_EQ(d.game().time, 37);
  EXPECT_FALSE(d.game().IsWin);
  EXPECT_TRUE(d.ClockRunning());
  EXPECT_FALSE(Puzzle(1, 2)->IsUnLock());

  d.Seconds(3);
  for (int k : d.EmptyCells()) d.EnterAt(k, d.SolutionAt(k));
  ASSERT_TRUE(d.game().IsWin);
  EXPECT_EQ(d.game().score, 400 + 100 * static_cast<int>(empty.size()));
  // The clock carries on from the saved time: 37 seconds before the restart and 3 after make 40.
  EXPECT_EQ(Puzzle(1, 1)->userData->bestTime, 40);
  EXPECT_TRUE(Puzzle(1, 2)->IsUnLock());

  // Nothing else saved: the win wrote the chapter itself.
  Restart();
  EXPECT_EQ(Puzzle(1, 1)->userData->bestTime, 40);
  EXPECT_TRUE(Puzzle(1, 2)->IsUnLock());
  // Opening a solved puzzle without asking for a replay gives a game that is already won, with its
  // final score.
  auto again = SudokuPlayDriver::MakeCpGame(1, 1);
  EXPECT_TRUE(again->IsWin);
  EXPECT_EQ(again->score, 400 + 100 * static_cast<int>(empty.size()));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(RoundTripTest, NotesAndGivensSurviveARestartInEveryMode) {
  for (ModeType mode : {ModeType::Cp, ModeType::Endless, ModeType::Daily, ModeType::Custom}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The data folder is not cleared between modes, so later modes start beside the saves of
    // earlier ones.
    Restart();
    std::shared_ptr<Sudoku> s = Open(mode, true);
    ASSERT_TRUE(s);
    const std::vector<int> givens = s->kownedIndex;
    ASSERT_FALSE(givens.empty());
    std::vector<int> open;
    {
      // The third argument asks for a replay from the start; the resumed game below leaves it out.
      SudokuPlayDriver d(SudokuPlayDriver::MakeGame(mode, s, true));
      // Custom games pick open cells by IsFirstKowned, the other modes by the cell's type.
      for (const auto& e : d.game().elements)
        if (mode == ModeType::Custom ? !e->IsFirstKowned : e->type != EleType::Kowned) open.push_back(e->index);
      ASSERT_GE(open.size(), 3u);
      // One right entry, so that the restart has to tell a cell filled by the player from a given.
      d.EnterAt(open[2], d.SolutionAt(open[2]));
      d.Select(open[0]);
      for (int v : {7, 2, 5}) d.Note(v);
      d.Select(open[1]);
      d.Note(4);
      d.Note(4);  // noted and taken back: an empty note cell
      ASSERT_TRUE(d.Save());
    }

    Restart();
    std::shared_ptr<Sudoku> again = Open(mode, false);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->kownedIndex, givens) << "givens stay givens";
    auto game = SudokuPlayDriver::MakeGame(mode, again);
    // Notes return in the order entered, 7, 2, 5, not sorted. The cell whose 4 was taken back must
    // not appear at all.
    EXPECT_EQ(Notes(*game), (std::map<int, std::vector<int>>{{open[0], {7, 2, 5}}}));
    // The entry is shown again as a filled cell, although kownedIndex above did not grow by it.
    EXPECT_EQ(game->elements[open[2]]->type, EleType::Kowned);
    EXPECT_TRUE(Notes(*SudokuPlayDriver::MakeGame(mode, again, true)).empty()) << "a replay starts without notes";
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(RoundTripTest, SavesOfTheEarlierVersionStillLoad) {
  std::filesystem::copy(std::string(PUZZLE_TEST_DATA) + "/saves/Data", root / "Data",
                        std::filesystem::copy_options::recursive);
  // Must be set before Restart: the Today() source reads this member at each call, and the daily
  // puzzle is expected to load as today's.
  today = {2026, 12, 24};
  Restart();

  SudokuEndlessData::inst().Load();
  auto endless = SudokuPlayDriver::MakeGame(ModeType::Endless, SudokuEndlessData::inst().sudoku);
  EXPECT_EQ(SudokuEndlessData::inst().cp, 1);
  // Without that list, the givens cannot be told from the player's own entries; both are just
  // shown cells.
  EXPECT_TRUE(SudokuEndlessData::inst().sudoku->kownedIndex.empty()) << "no givens member: shown cells only";
  int shown = 0;
  for (const auto& e : endless->elements) shown += e->type == EleType::Kowned;
  EXPECT_EQ(shown, 72) << "71 givens and one right entry";
  EXPECT_EQ(endless->score, 100);
  EXPECT_EQ(endless->time, 3);
  EXPECT_TRUE(Notes(*endless).empty());

  SudokuDailyInfo::inst().Load();
  EXPECT_EQ(SudokuExtends::SudokuNumbersToString(SudokuDailyInfo::inst().sudoku->numbers),
            "345687192928451637761932584253869741674513928819274356596148273187325469432796815")
      << "today's saved puzzle, not a new one";

  // Chapter saves are checked through a resumed game too: the score of 100 matches one right
  // entry, and cell 1 comes back filled.
  auto cp = SudokuPlayDriver::MakeCpGame(5, 1);
  EXPECT_EQ(cp->score, 100);
  EXPECT_EQ(cp->time, 2);
  EXPECT_EQ(cp->elements[1]->type, EleType::Kowned);
  EXPECT_TRUE(Notes(*cp).empty());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
