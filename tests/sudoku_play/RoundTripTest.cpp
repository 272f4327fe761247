// A chapter game played in two sittings: saved, everything rebuilt from the data folder as a new process
// would, resumed and finished.
#include "PlayFixture.h"
#include "sudoku/play/SudokuPlayDriver.h"

namespace {

using Entry = SudokuPlayDriver::Entry;

class RoundTripTest : public PlayFixture {};

TEST_F(RoundTripTest, AChapterGameResumesWhereItWasSavedAndFinishes) {
  Restart();
  std::vector<int> empty;
  int life = 0, tools = 0, score = 0;
  {
    SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(1, 1));
    std::vector<int> open = d.EmptyCells();
    ASSERT_GT(open.size(), 8u);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(d.EnterAt(open[i], d.SolutionAt(open[i])), Entry::Right);
    ASSERT_EQ(d.EnterAt(open[4], d.SolutionAt(open[4]) % 9 + 1), Entry::Wrong);
    d.Select(open[5]);
    ASSERT_EQ(d.UseTip(), Entry::Right);
    d.Seconds(37);
    ASSERT_TRUE(d.Save());
    empty = d.EmptyCells();
    life = d.game().life;
    tools = d.game().tools;
    score = d.game().score;
  }
  EXPECT_EQ(score, 400);
  EXPECT_TRUE(log.Has(plat::LogType::Log, "save1"));

  Restart();
  SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(1, 1));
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
  EXPECT_EQ(Puzzle(1, 1)->userData->bestTime, 40);
  EXPECT_TRUE(Puzzle(1, 2)->IsUnLock());

  // Nothing else saved: the win wrote the chapter itself.
  Restart();
  EXPECT_EQ(Puzzle(1, 1)->userData->bestTime, 40);
  EXPECT_TRUE(Puzzle(1, 2)->IsUnLock());
  auto again = SudokuPlayDriver::MakeCpGame(1, 1);
  EXPECT_TRUE(again->IsWin);
  EXPECT_EQ(again->score, 400 + 100 * static_cast<int>(empty.size()));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
