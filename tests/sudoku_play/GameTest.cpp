// One game in play: cells from a puzzle and its record, lives and tips of late small boards, entries, tips,
// the clock, best times, unlocking across chapters, and the title.
#include "PlayFixture.h"
#include "framework/language/LanguageManager.h"
#include "sudoku/play/SudokuPlayDriver.h"
#include "sudoku/play/SudokuToolLife.h"

namespace {

using Entry = SudokuPlayDriver::Entry;

class GameTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Restart();
    ASSERT_GE(Life(), 2);
    ASSERT_GE(Tools(), 1);
  }

  // Fills every empty cell correctly; the last entry wins.
  static void Finish(SudokuPlayDriver& d) {
    std::vector<int> empty = d.EmptyCells();
    ASSERT_FALSE(empty.empty());
    for (size_t i = 0; i < empty.size(); ++i)
      ASSERT_EQ(d.EnterAt(empty[i], d.SolutionAt(empty[i])), i + 1 == empty.size() ? Entry::Won : Entry::Right);
  }
  static int Wrong(const SudokuPlayDriver& d, int cell) { return d.SolutionAt(cell) % d.game().CR + 1; }

  // Wins puzzle k of chapter c in `seconds`.
  static void Win(int c, int k, int seconds) {
    SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(c, k, true));
    d.Seconds(seconds);
    Finish(d);
  }
};

TEST_F(GameTest, CellsComeFromTheSolutionAndTheGivens) {
  auto s = Puzzle(0, 1);
  auto game = SudokuPlayDriver::MakeGame(ModeType::Cp, s);
  ASSERT_EQ(game->CR, 9);
  ASSERT_EQ(game->elements.size(), 81u);
  for (int k = 0; k < 81; ++k) {
    const SudokuElement& e = *game->elements[k];
    EXPECT_EQ(e.index, k);
    EXPECT_EQ(e.x, k % 9);
    EXPECT_EQ(e.y, k / 9);
    EXPECT_EQ(e.num, s->GetNumberByIndex(k));
    EXPECT_EQ(e.gType, GridType::Nine);
    EXPECT_EQ(e.type, s->CheckIndexIsKowned(k) ? EleType::Kowned : EleType::Unkowned);
  }
  EXPECT_EQ(game->life, Life());
  EXPECT_EQ(game->tools, Tools());
  EXPECT_FALSE(game->IsOver());
  EXPECT_EQ(SudokuPlayDriver::MakeGame(ModeType::Cp, Puzzle(5, 1))->elements[5]->gType, GridType::Four);

  // No puzzle, or a puzzle without a grid: no cells.
  auto none = SudokuPlayDriver::MakeGame(ModeType::Cp, nullptr);
  EXPECT_TRUE(none->elements.empty());
  EXPECT_EQ(none->GetCpName(), "unkown");
  auto empty = SudokuPlayDriver::MakeGame(ModeType::Cp, std::make_shared<Sudoku>());
  EXPECT_TRUE(empty->elements.empty());
  empty->CheckWin();
  EXPECT_FALSE(empty->IsWin) << "an empty board is not a win";
}

TEST_F(GameTest, LatePuzzlesOfSmallBoardsGetFewerLivesAndTips) {
  struct Case {
    int cp, k, lives;
  };
  const Case cases[] = {
      {5, 1, Life()},  {5, 30, Life()}, {5, 31, 2}, {5, 50, 2}, {5, 51, 1}, {5, 60, 1},
      {4, 20, Life()}, {4, 21, 2},      {4, 40, 2}, {4, 41, 1}, {4, 50, 1}, {0, 30, Life()},
  };
  for (const Case& c : cases) {
    auto game = SudokuPlayDriver::MakeCpGame(c.cp, c.k);
    ASSERT_TRUE(game) << c.cp << "/" << c.k;
    EXPECT_EQ(game->life, c.lives) << c.cp << "/" << c.k;
    EXPECT_EQ(game->tools, c.cp == 0 ? Tools() : c.lives) << c.cp << "/" << c.k;
  }

  // A resumed game keeps the lives and tips of its record.
  auto s = Puzzle(5, 55);
  s->userData = SudokuUserDataStore::Create(nullptr);
  s->userData->life = 3;
  s->userData->tools = 0;
  auto resumed = SudokuPlayDriver::MakeGame(ModeType::Cp, s);
  EXPECT_EQ(resumed->life, 3);
  EXPECT_EQ(resumed->tools, 0);
  EXPECT_EQ(SudokuPlayDriver::MakeGame(ModeType::Cp, s, true)->life, 1) << "a replay starts afresh";

  // The entry's component, once it is the source, sets the limits.
  SudokuToolLife custom;
  custom.F4TL2 = 5;
  custom.F4TL1 = 10;
  SudokuGameData::ToolLifeSource() = [&custom] { return &custom; };
  EXPECT_EQ(SudokuPlayDriver::MakeCpGame(5, 6)->life, 2);
  EXPECT_EQ(SudokuPlayDriver::MakeCpGame(5, 11)->life, 1);
  SudokuGameData::ToolLifeSource() = [] { return nullptr; };
  EXPECT_EQ(SudokuPlayDriver::MakeCpGame(5, 11)->life, Life()) << "the defaults while the source gives none";
}

TEST_F(GameTest, EntriesAreJudgedAgainstTheSolution) {
  SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(0, 1));
  SudokuGameData& g = d.game();
  const std::vector<int> empty = d.EmptyCells();
  const int given = g.sudoku->kownedIndex.front();

  EXPECT_EQ(d.Enter(1), Entry::Refused) << "no cell selected";
  EXPECT_EQ(d.EnterAt(given, d.SolutionAt(given)), Entry::Refused) << "a shown cell cannot change";
  EXPECT_EQ(d.EnterAt(empty[0], Wrong(d, empty[0])), Entry::Wrong);
  EXPECT_EQ(g.elements[empty[0]]->type, EleType::Unkowned) << "the wrong number is not kept";
  EXPECT_EQ(g.score, -100) << "the score may go negative";
  EXPECT_EQ(g.life, Life() - 1);
  EXPECT_EQ(d.EnterAt(empty[0], d.SolutionAt(empty[0])), Entry::Right);
  EXPECT_EQ(g.elements[empty[0]]->type, EleType::Kowned);
  EXPECT_EQ(g.score, 0);

  // A tip fills the selected cell as a right entry and costs one tip; none left, nothing happens.
  d.Select(empty[1]);
  for (int t = Tools(); t > 0; --t) {
    EXPECT_EQ(d.UseTip(), Entry::Right);
    d.Select(d.EmptyCells().front());
  }
  EXPECT_EQ(g.tools, 0);
  EXPECT_EQ(g.elements[empty[1]]->type, EleType::Kowned);
  EXPECT_EQ(g.score, 100 * Tools());
  const int before = static_cast<int>(d.EmptyCells().size());
  EXPECT_EQ(d.UseTip(), Entry::NoTips) << "the video offer is the screen's";
  EXPECT_EQ(static_cast<int>(d.EmptyCells().size()), before);

  // Out of focus the clock holds, and each change of focus saves the game.
  d.Focus(false);
  d.Seconds(5);
  EXPECT_EQ(g.time, 0);
  EXPECT_EQ(UtilsJson::GetIntFromKey(Read("Data/Sudoku/cp_0.txt")["sudokus"][0], "score", -1), g.score);
  d.Focus(true);

  // Losing every life ends the game and stops the clock.
  d.Seconds(3);
  EXPECT_EQ(g.time, 3);
  const int cell = d.EmptyCells().front();
  while (g.life > 1) EXPECT_EQ(d.EnterAt(cell, Wrong(d, cell)), Entry::Wrong);
  EXPECT_EQ(d.EnterAt(cell, Wrong(d, cell)), Entry::Lost);
  EXPECT_TRUE(g.IsFail());
  EXPECT_TRUE(g.IsOver());
  EXPECT_FALSE(d.ClockRunning());
  d.Seconds(10);
  EXPECT_EQ(g.time, 3);
  EXPECT_EQ(d.EnterAt(cell, d.SolutionAt(cell)), Entry::Over) << "a lost game takes no entries";
}

TEST_F(GameTest, AResumedGameShowsItsRecord) {
  auto s = Puzzle(1, 4);
  std::vector<int> extra;
  for (int k = 0; k < 81 && extra.size() < 5; ++k)
    if (!s->CheckIndexIsKowned(k)) extra.push_back(k);

  struct Case {
    const char* name;
    std::vector<int> kowned;
    size_t shown;
    bool won;
  };
  std::vector<int> all(81);
  for (int k = 0; k < 81; ++k) all[k] = k;
  std::vector<int> bogus = extra;  // repeats and cells off the board do not make a board full
  for (int k = 0; k < 80; ++k) bogus.push_back(k % 2 ? extra[0] : 100 + k);
  const Case cases[] = {
      {"some cells", extra, s->kownedIndex.size() + 5, false},
      {"every cell", all, 81, true},
      {"repeats and cells off the board", bogus, s->kownedIndex.size() + 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s->userData = SudokuUserDataStore::Create(nullptr);
    s->userData->kowned = c.kowned;
    s->userData->time = 42;
    s->userData->life = 2;
    s->userData->tools = 1;
    s->userData->score = 300;
    SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Cp, s));
    const SudokuGameData& g = d.game();
    EXPECT_EQ(81 - d.EmptyCells().size(), c.shown);
    for (int k : extra) EXPECT_EQ(g.elements[k]->type, EleType::Kowned);
    EXPECT_EQ(g.time, 42);
    EXPECT_EQ(g.life, 2);
    EXPECT_EQ(g.tools, 1);
    EXPECT_EQ(g.score, 300);
    EXPECT_EQ(g.IsWin, c.won);
    EXPECT_EQ(d.ClockRunning(), !c.won) << "a won game's clock does not run";

    // The game written back lists exactly the shown cells; a replay starts from the givens.
    d.Seconds(2);
    d.game().CacheData();
    EXPECT_EQ(s->userData->kowned.size(), c.shown);
    EXPECT_EQ(s->userData->time, c.won ? 42 : 44);
    d.Replay();
    EXPECT_EQ(81 - d.EmptyCells().size(), s->kownedIndex.size());
    EXPECT_EQ(g.time, 0);
    EXPECT_EQ(g.life, Life());
  }
}

TEST_F(GameTest, TheBestTimeIsTheFastestSolve) {
  struct Case {
    int before, time, after;
  };
  const Case cases[] = {{0, 500, 500}, {-3, 500, 500}, {200, 150, 150}, {200, 250, 200}, {200, 200, 200}};
  for (const Case& c : cases) {
    auto s = Puzzle(0, 1);
    s->userData = SudokuUserDataStore::Create(nullptr);
    s->userData->bestTime = c.before;
    Cp(0)->userData->sudokus[1] = s->userData;
    Win(0, 1, c.time);
    EXPECT_EQ(s->userData->bestTime, c.after) << c.before << " then " << c.time;
  }
  // A first solve without any record.
  Win(0, 2, 77);
  EXPECT_EQ(Puzzle(0, 2)->userData->bestTime, 77);
  EXPECT_EQ(Cp(0)->userData->sudokus.at(2), Puzzle(0, 2)->userData);
}

TEST_F(GameTest, AWinRecordsItselfAndUnlocksTheNextPuzzle) {
  // Inside a chapter: solving the puzzle at the mark opens the next one through its best time.
  Win(0, 1, 61);
  EXPECT_TRUE(Puzzle(0, 2)->IsUnLock());
  EXPECT_EQ(Cp(0)->userData->unlockIndex, 1);
  Win(0, 2, 62);
  EXPECT_EQ(Cp(0)->userData->unlockIndex, 3) << "the mark moves on to the puzzle after";
  EXPECT_FALSE(Puzzle(0, 4)->IsUnLock());

  // The chapter's file is written by the win itself, with the finished board and the best time.
  const JsonData file = Read("Data/Sudoku/cp_0.txt");
  EXPECT_EQ(file["unlockIndex"], 3);
  ASSERT_EQ(file["sudokus"].size(), 2u);
  EXPECT_EQ(file["sudokus"][1]["index"], 2);
  EXPECT_EQ(file["sudokus"][1]["bestTime"], 62);
  EXPECT_EQ(UtilsJson::GetListIntFromKey(file["sudokus"][1], "kowned").size(), 81u);
  Restart();
  EXPECT_EQ(Puzzle(0, 2)->userData->bestTime, 62);
  EXPECT_TRUE(Puzzle(0, 3)->IsUnLock());
  auto won = SudokuPlayDriver::MakeCpGame(0, 2);
  EXPECT_TRUE(won->IsWin) << "the record resumes as won";
}

TEST_F(GameTest, TheLastPuzzleOfAChapterUnlocksTheNextChapter) {
  // Chapter 3 already open at puzzle 1: nothing changes and its file is not written.
  Win(2, 30, 10);
  EXPECT_EQ(Cp(3)->userData->unlockIndex, 1);
  EXPECT_FALSE(Exists("Data/Sudoku/cp_3.txt"));
  EXPECT_TRUE(Exists("Data/Sudoku/cp_2.txt"));

  // Chapter 3 locked: its first puzzle opens and its file is written at once.
  Cp(3)->userData->unlockIndex = -1;
  ASSERT_FALSE(Puzzle(3, 1)->IsUnLock());
  Win(2, 30, 10);
  EXPECT_EQ(Cp(3)->userData->unlockIndex, 1);
  EXPECT_EQ(Read("Data/Sudoku/cp_3.txt"), JsonData::parse(R"({"index":3,"unlockIndex":1})"));

  // After chapter 5, played first, comes chapter 0.
  Cp(0)->userData->unlockIndex = -1;
  Win(5, 60, 10);
  EXPECT_EQ(Cp(0)->userData->unlockIndex, 1);
  EXPECT_EQ(Read("Data/Sudoku/cp_0.txt")["unlockIndex"], 1);
  Restart();
  EXPECT_TRUE(Puzzle(0, 1)->IsUnLock());
  EXPECT_TRUE(Puzzle(3, 1)->IsUnLock());

  // Chapter 4's last puzzle leads to chapter 5, already open.
  Win(4, 50, 10);
  EXPECT_EQ(Cp(5)->userData->unlockIndex, 1);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GameTest, OtherModesWinWithoutChapterBookkeeping) {
  SudokuEndlessData::inst().CreateCp(3);
  SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Endless, SudokuEndlessData::inst().sudoku));
  Finish(d);
  EXPECT_TRUE(d.game().IsWin);
  EXPECT_EQ(SudokuEndlessData::inst().sudoku->userData->bestTime, 0);
  EXPECT_FALSE(Exists("Data/Sudoku"));
}

TEST_F(GameTest, TitlesFollowTheModeAndTheLanguage) {
  LanguageManager& lang = LanguageManager::inst();
  const LanguageType was = lang.languageType();
  lang.languageType(LanguageType::EN);
  SudokuManager::inst().ResetCpsName();
  SudokuEndlessData::inst().CreateCp(4);
  SudokuDailyInfo::inst().CreateCp();
  SudokuCustomData::inst().content_base = std::string(81, '0');
  SudokuCustomData::inst().ReStart();

  EXPECT_EQ(SudokuPlayDriver::MakeCpGame(2, 7)->GetCpName(), "Hard - Level 7");
  EXPECT_EQ(SudokuPlayDriver::MakeGame(ModeType::Endless, SudokuEndlessData::inst().sudoku)->GetCpName(),
            "Endless - Level 4");
  EXPECT_EQ(SudokuPlayDriver::MakeGame(ModeType::Daily, SudokuDailyInfo::inst().sudoku)->GetCpName(), "Daily puzzle");
  EXPECT_EQ(SudokuPlayDriver::MakeGame(ModeType::Custom, SudokuCustomData::inst().sudoku)->GetCpName(),
            "Custom Sudoku");
  auto loose = Puzzle(2, 7);
  auto copy = std::make_shared<Sudoku>(*loose);
  copy->cp.reset();
  EXPECT_EQ(SudokuPlayDriver::MakeGame(ModeType::Cp, copy)->GetCpName(), "unkown");

  lang.languageType(LanguageType::CN);
  SudokuManager::inst().ResetCpsName();
  EXPECT_EQ(SudokuPlayDriver::MakeCpGame(2, 7)->GetCpName(), "困难 第7关");
  lang.languageType(was);
}

TEST_F(GameTest, ValuesFromASaveFileCannotOverflow) {
  auto s = Puzzle(0, 1);
  s->userData = SudokuUserDataStore::Create(nullptr);
  s->userData->time = INT_MAX;
  s->userData->score = INT_MAX;
  SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Cp, s));
  d.Seconds(3);
  const int cell = d.EmptyCells().front();
  EXPECT_EQ(d.EnterAt(cell, d.SolutionAt(cell)), Entry::Right);
  EXPECT_EQ(d.game().time, INT_MAX);
  EXPECT_EQ(d.game().score, INT_MAX);
  d.game().score = INT_MIN;
  const int other = d.EmptyCells().front();
  EXPECT_EQ(d.EnterAt(other, Wrong(d, other)), Entry::Wrong);
  EXPECT_EQ(d.game().score, INT_MIN);
}

}  // namespace
