// The hint that teaches: the grader's next step on the board the player sees, for every technique the
// grader knows; its rungs' cells and sentences; and that only the last rung spends a tip.
#include <algorithm>
#include <set>

#include "PlayFixture.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/play/SudokuHint.h"
#include "sudoku/play/SudokuPlayDriver.h"

namespace {

using T = SudokuTechnique;

std::vector<int> Cells(const std::string& digits) {
  std::vector<int> out;
  for (char c : digits) out.push_back(c - '0');
  return out;
}

// A game (no chapter) whose givens are the digits; the solution is the board's only one.
std::shared_ptr<SudokuGameData> GameOf(const std::string& digits, int n) {
  const std::vector<int> cells = Cells(digits);
  std::vector<int> solution;
  if (!SudokuCounter::Solve(cells, n, solution)) return nullptr;
  SudokuGrid grid(static_cast<size_t>(n), std::vector<int>(static_cast<size_t>(n)));
  std::vector<int> given;
  for (int i = 0; i < n * n; ++i) {
    grid[static_cast<size_t>(i / n)][static_cast<size_t>(i % n)] = solution[static_cast<size_t>(i)];
    if (cells[static_cast<size_t>(i)]) given.push_back(i);
  }
  auto s = std::make_shared<Sudoku>();
  s->Load(grid, given);
  return SudokuPlayDriver::MakeGame(ModeType::Endless, s, true);
}

// Boards, as a player could meet them, whose first step from the placed cells is one technique.
struct Fixture {
  const char* name;
  int n;
  const char* board;
  T technique;
  bool claiming;
  int region, cell, value;
  std::vector<int> cells, values;
};

const std::vector<Fixture>& Fixtures() {
  static const std::vector<Fixture> f = {
      {"hidden single", 4, "2004430110030412", T::HiddenSingle, false, 8, 1, 1, {}, {}},
      {"hidden single 9",
       9,
       "001850037038000429079203801125080960004012700003095210052960100010000000096001070",
       T::HiddenSingle,
       false,
       18,
       0,
       2,
       {},
       {}},
      {"naked single",
       9,
       "159483060278561934643007851024005600067004090081706000730009500890302006410008309",
       T::NakedSingle,
       false,
       24,
       65,
       5,
       {},
       {}},
      {"pointing",
       9,
       "105060400040135760306400501634000070010000345507304010250040007769003184480009250",
       T::LockedCandidates,
       false,
       18,
       -1,
       8,
       {9, 11},
       {}},
      {"claiming",
       9,
       "258916437340580901910030850631070295425000700789025600162050300574203100893041500",
       T::LockedCandidates,
       true,
       3,
       -1,
       4,
       {30, 32},
       {}},
      {"naked pair",
       9,
       "476218593950376000302549760145723986263985147700164352620057030830090075507030000",
       T::NakedPair,
       false,
       6,
       -1,
       0,
       {57, 60},
       {4, 8}},
      {"hidden pair",
       9,
       "800900000090020850002801639146209085085160900009085060523697418918002576000518293",
       T::HiddenPair,
       false,
       18,
       -1,
       0,
       {1, 9},
       {3, 6}},
      {"naked triple",
       9,
       "430020017800913645100070203510080302704392501300156074250061439903040126641239758",
       T::NakedTriple,
       false,
       11,
       -1,
       0,
       {2, 20, 29},
       {5, 6, 9}},
      {"x-wing",
       9,
       "810042679702009140900710280439158762187623954526974318600237091370091426291400037",
       T::XWing,
       false,
       0,
       -1,
       5,
       {2, 3, 65, 66},
       {}},
      {"xy-wing",
       9,
       "700930164310604597694715832401590780800340219900801450187463925569200341243159678",
       T::XYWing,
       false,
       -1,
       -1,
       6,
       {28, 35, 47},
       {}},
      {"swordfish",
       9,
       "240010030316407520870230140961358070432001865587642391120060080690103050750004610",
       T::Swordfish,
       false,
       1,
       -1,
       9,
       {13, 17, 39, 40, 75, 76, 80},
       {}},
  };
  return f;
}

class HintTest : public PlayFixture {};

}  // namespace

// Each technique's step names its region, cells and value, and every candidate it takes away is really
// not the solution's: a hint never teaches a wrong step.
TEST_F(HintTest, TheGradersStepForEveryTechnique) {
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.name);
    const std::vector<int> board = Cells(f.board);
    std::vector<int> solution;
    ASSERT_TRUE(SudokuCounter::Solve(board, f.n, solution));
    const std::vector<SudokuStep> steps = SudokuGrader::NextSteps(board, f.n);
    ASSERT_FALSE(steps.empty());
    const SudokuStep& s = steps.front();
    EXPECT_EQ(s.technique, f.technique);
    EXPECT_EQ(s.claiming, f.claiming);
    EXPECT_EQ(s.region, f.region);
    EXPECT_EQ(s.cell, f.cell);
    EXPECT_EQ(s.value, f.value);
    EXPECT_EQ(s.cells, f.cells);
    EXPECT_EQ(s.values, f.values);
    if (s.Places()) {
      EXPECT_EQ(steps.size(), 1u);
      EXPECT_EQ(s.value, solution[static_cast<size_t>(s.cell)]);
    } else {
      EXPECT_FALSE(s.removed.empty());
      // Only a pair's or triple's hidden side takes other values than its own from its cells.
      for (int c : s.removed) {
        EXPECT_EQ(board[static_cast<size_t>(c)], 0) << c;
        const int sol = solution[static_cast<size_t>(c)];
        if (f.technique == T::HiddenPair || f.technique == T::HiddenTriple) {
          EXPECT_NE(std::find(f.values.begin(), f.values.end(), sol), f.values.end()) << c;
        } else if (!f.values.empty()) {
          EXPECT_EQ(std::find(f.values.begin(), f.values.end(), sol), f.values.end()) << c;
        } else {
          EXPECT_NE(sol, f.value) << c;
        }
      }
    }
    // The last step places, on the solution.
    ASSERT_TRUE(steps.back().Places());
    EXPECT_EQ(steps.back().value, solution[static_cast<size_t>(steps.back().cell)]);
  }
}

TEST_F(HintTest, NoStepsOnAFullBoardOrOneWithoutASingleSolution) {
  EXPECT_TRUE(SudokuGrader::NextSteps(Cells("2134432112433412"), 4).empty()) << "full";
  EXPECT_TRUE(SudokuGrader::NextSteps(Cells("0000000000000000"), 4).empty()) << "many solutions";
  EXPECT_TRUE(SudokuGrader::NextSteps(Cells("2200000000000000"), 4).empty()) << "none";
  EXPECT_TRUE(SudokuGrader::NextSteps(Cells("21"), 4).empty()) << "wrong size";
}

// The rungs on the game: rung 1 lights the region and names technique and region; rung 2 lights the
// pattern and the cell and says the step; in the player's language.
TEST_F(HintTest, RungsLightTheRegionThenTheCellsAndSayTheStep) {
  LanguageManager::inst().Init();
  LanguageManager::inst().languageType(LanguageType::EN);
  auto txt = [](const std::string& k) { return LanguageManager::inst().GetTxt(k); };
  struct Case {
    const char* fixture;
    std::vector<int> rung1;  // empty: the region's nine cells
    const char* text1;
    const char* text2;
  };
  const Case cases[] = {
      {"hidden single 9", {}, "Hidden single: look at this box", "Hidden single: in this box, 2 fits only here"},
      {"naked single", {}, "Naked single: look at this box", "Naked single: only 5 fits in this cell"},
      {"pointing",
       {},
       "Pointing: look at this box",
       "Pointing: in this box, 8 lies only in these cells, so the rest of their line cannot take 8"},
      {"claiming",
       {},
       "Claiming: look at this row",
       "Claiming: in this row, 4 lies only in these cells, so the rest of their box cannot take 4"},
      {"naked pair",
       {},
       "Naked pair: look at this row",
       "Naked pair: these cells take 4 and 8, so the rest of this row cannot"},
      {"naked triple",
       {},
       "Naked triple: look at this column",
       "Naked triple: these cells take 5, 6 and 9, so the rest of this column cannot"},
      {"xy-wing",
       {28, 35, 47},
       "XY-Wing: look at these cells",
       "XY-Wing: whatever the middle cell takes, one wing is 6, so cells seeing both wings cannot take 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const Fixture& f = *std::find_if(Fixtures().begin(), Fixtures().end(),
                                     [&](const Fixture& x) { return std::string(x.name) == c.fixture; });
    auto game = GameOf(f.board, f.n);
    ASSERT_TRUE(game);
    const SudokuHint hint = SudokuFindHint(*game);
    ASSERT_TRUE(hint.Ok());
    EXPECT_EQ(hint.step.technique, f.technique);
    const std::vector<int> lit1 = SudokuHintCells(hint, 1, f.n);
    if (c.rung1.empty()) {
      EXPECT_EQ(lit1.size(), 9u);
      for (int k : f.cells) EXPECT_NE(std::find(lit1.begin(), lit1.end(), k), lit1.end()) << k;
    } else {
      EXPECT_EQ(lit1, c.rung1);
    }
    std::vector<int> lit2 = f.cells;
    if (f.cell >= 0) lit2.push_back(f.cell);
    EXPECT_EQ(SudokuHintCells(hint, 2, f.n), lit2);
    EXPECT_EQ(SudokuHintText(hint, 1, f.n, txt), c.text1);
    EXPECT_EQ(SudokuHintText(hint, 2, f.n, txt), c.text2);
  }
  LanguageManager::inst().languageType(LanguageType::CN);
  const Fixture& single = Fixtures()[1];
  auto game = GameOf(single.board, single.n);
  EXPECT_EQ(SudokuHintText(SudokuFindHint(*game), 2, 9, txt), "隐性唯一数：这一宫里，2只能填在这里");
}

// The hint reads the board the player sees: right entries count, notes and wrong numbers do not; a
// custom board, a full one and no puzzle give no hint.
TEST_F(HintTest, ReadsThePlayersBoard) {
  Restart();
  SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(5, 1, true));  // 2134 / 4321 / 1243 / 3412
  const SudokuHint first = SudokuFindHint(d.game());
  ASSERT_TRUE(first.Ok());
  EXPECT_EQ(first.target, 1) << "box 0 misses only its 1";
  ASSERT_EQ(d.EnterAt(1, 1), SudokuOutcome::Right);
  ASSERT_TRUE(d.Select(2));
  ASSERT_EQ(d.Note(3), SudokuOutcome::Noted);
  ASSERT_EQ(d.EnterAt(6, 4), SudokuOutcome::Wrong);
  EXPECT_EQ(SudokuPlayerBoard(d.game()), Cells("2104430110030412"));
  const SudokuHint next = SudokuFindHint(d.game());
  ASSERT_TRUE(next.Ok());
  EXPECT_NE(next.target, 1) << "the right entry is taken as placed";
  for (auto [cell, value] : std::vector<std::pair<int, int>>{{2, 3}, {6, 2}, {9, 2}, {10, 4}, {12, 3}})
    d.EnterAt(cell, value);
  ASSERT_TRUE(d.game().IsWin);
  EXPECT_FALSE(SudokuFindHint(d.game()).Ok());
  SudokuGameData none;
  EXPECT_FALSE(SudokuFindHint(none).Ok());
}

// Following only the hint's second rung, a player entering the number it names solves a 9 x 9 chapter
// puzzle without a tip: every step of a singles puzzle places a cell.
TEST_F(HintTest, ASinglesPuzzleIsSolvedByFollowingTheHint) {
  Restart();
  SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(0, 1, true));
  ASSERT_EQ(d.game().CR, 9);
  const int tools = d.game().tools;
  for (int guard = 0; guard < 81 && !d.game().IsWin; ++guard) {
    const SudokuHint h = SudokuFindHint(d.game());
    ASSERT_TRUE(h.Ok());
    ASSERT_TRUE(h.step.Places()) << SudokuGrader::TechniqueName(h.step.technique);
    ASSERT_EQ(d.EnterAt(h.step.cell, h.step.value),
              d.EmptyCells().size() == 1 ? SudokuOutcome::Won : SudokuOutcome::Right);
  }
  EXPECT_TRUE(d.game().IsWin);
  EXPECT_EQ(d.game().tools, tools);
}
