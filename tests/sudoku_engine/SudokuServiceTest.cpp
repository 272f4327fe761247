// The solver against a plain replay of its search (choice-point stack, clearing later cells on a retry).
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReferenceSolver.h"
#include "platform/Random.h"
#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/engine/SudokuService.h"
#include "tests/support/LogCapture.h"

namespace {

std::vector<std::string> ReadPuzzles(const std::string& path, size_t count) {
  std::vector<std::string> out;
  std::ifstream in(path);
  std::string line;
  while (out.size() < count && std::getline(in, line)) {
    if (line.size() < 81) continue;
    line.resize(81);
    for (char& c : line)
      if (c == '.') c = '0';
    out.push_back(line);
  }
  return out;
}

std::string Digits(const SudokuGrid& g) { return SudokuExtends::SudokuNumbersToString(g); }
std::string Digits(const std::vector<int>& cells) {
  std::string d;
  for (int v : cells) d += static_cast<char>('0' + v);
  return d;
}

// Compares with the replay when it finishes within its budget; returns whether it did.
bool SameAsReference(const std::string& digits) {
  ReferenceSolver ref(digits, 300000);
  const std::string want = ref.Result();
  if (!ref.finished()) return false;
  SudokuService fast(digits);
  EXPECT_EQ(fast.GetResult(), want) << digits;
  // A full grid is reported solved exactly when the replay found one without a clash.
  const bool full = want.find('0') == std::string::npos;
  EXPECT_EQ(fast.PrintResult(), full && !ref.noAnswer) << digits;
  return true;
}

// One given changed: with avoidPeers to a value its row, column and box do not show (this usually leaves
// no solution, and the search writes 0 and goes on), otherwise to any other value (often a clash, and the
// search stops early with its partial grid).
std::string ChangeOneGiven(std::string digits, bool avoidPeers) {
  int cell;
  do cell = plat::Random::Range(0, 81);
  while (digits[cell] == '0');
  const int r = cell / 9, c = cell % 9;
  for (int tries = 0; tries < 20; ++tries) {
    const char v = static_cast<char>('0' + plat::Random::Range(1, 10));
    if (v == digits[cell]) continue;
    bool seen = false;
    for (int k = 0; k < 81; ++k) {
      const int kr = k / 9, kc = k % 9;
      const bool peer = k != cell && (kr == r || kc == c || (kr / 3 == r / 3 && kc / 3 == c / 3));
      if (peer && digits[k] == v) seen = true;
    }
    if (avoidPeers && seen) continue;
    digits[cell] = v;
    break;
  }
  return digits;
}

}  // namespace

// The lists' puzzles have one solution each, which is then the first one. The replay is far too slow on
// them as they are, so it is compared on the same puzzles with givens added back from the solution, and on
// those with one given changed.
TEST(SudokuService, MatchesReferenceOnPuzzleLists) {
  const std::string dir = PUZZLE_TEST_DATA "/sudoku/";
  auto top = ReadPuzzles(dir + "top1465.txt", 150);
  auto clue17 = ReadPuzzles(dir + "17clue.txt", 150);
  ASSERT_FALSE(top.empty() || clue17.empty()) << "puzzle lists missing under " << dir;
  LogCapture log;
  plat::Random::Seed(77);
  int compared = 0, tried = 0;
  for (const auto* list : {&top, &clue17}) {
    for (const auto& p : *list) {
      std::vector<int> cells, solution;
      for (char c : p) cells.push_back(c - '0');
      ASSERT_TRUE(SudokuCounter::Solve(cells, 9, solution));
      SudokuService fast(p);
      std::string want;
      for (int r = 0; r < 9; ++r)
        want += (r ? "," : "") + Digits(std::vector<int>(solution.begin() + 9 * r, solution.begin() + 9 * r + 9));
      EXPECT_EQ(fast.GetResult(), want) << p;
      EXPECT_TRUE(fast.PrintResult());

      int givens = static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int v) { return v; }));
      while (givens < 34) {
        const int k = plat::Random::Range(0, 81);
        if (!cells[k]) cells[k] = solution[k], ++givens;
      }
      const std::string easier = Digits(cells);
      for (const std::string& d : {easier, ChangeOneGiven(easier, true), ChangeOneGiven(easier, false)}) {
        ++tried;
        compared += SameAsReference(d);
      }
    }
  }
  EXPECT_GE(compared, tried * 9 / 10);
}

// Generated boards: several solutions (few givens), no solution and clashing givens.
TEST(SudokuService, MatchesReferenceOnGeneratedCases) {
  LogCapture log;
  plat::Random::Seed(2024);
  int unsolved = 0, clashes = 0, compared = 0;
  for (int i = 0; i < 300; ++i) {
    Sudoku s;
    s.Load(SudokuFactor::inst().Produce(9));
    const int kind = i % 3;
    s.SetRandomKowned(kind == 0 ? plat::Random::Range(28, 40) : plat::Random::Range(34, 60));
    std::string digits = s.ToServiceData();
    if (kind >= 1) digits = ChangeOneGiven(digits, kind == 1);
    ReferenceSolver ref(digits, 300000);
    const std::string want = ref.Result();
    if (!ref.finished()) continue;
    ++compared;
    unsolved += want.find('0') != std::string::npos;
    clashes += ref.noAnswer;
    SudokuService fast(digits);
    ASSERT_EQ(fast.GetResult(), want) << digits;
  }
  // The mix must really exercise both failure paths.
  EXPECT_GE(compared, 270);
  EXPECT_GT(unsolved, 30);
  EXPECT_GT(clashes, 10);
}

TEST(SudokuService, EmptyAndCompleteBoards) {
  LogCapture log;
  SudokuService empty(std::string(81, '0'));
  const std::string r = empty.GetResult();
  EXPECT_EQ(r.substr(0, 30), "123456789,456789123,789123456,");
  EXPECT_TRUE(empty.PrintResult());

  plat::Random::Seed(5);
  const SudokuGrid g = SudokuFactor::inst().Produce(9);
  SudokuService full(g);
  std::string want;
  for (int y = 0; y < 9; ++y) want += (y ? "," : "") + Digits({g[y]});
  EXPECT_EQ(full.GetResult(), want);
  EXPECT_TRUE(full.PrintResult());
  EXPECT_EQ(log.Count(Digits(g), plat::LogType::Log), 1);
}

TEST(SudokuService, TextInputAndVerdicts) {
  LogCapture log;
  std::string rows;
  for (int i = 0; i < 9; ++i) rows += (i ? "," : "") + std::string(9, '0');
  EXPECT_NO_THROW(SudokuService{rows});
  try {
    SudokuService s(std::string(80, '0'));
    FAIL() << "80 digits accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "初始数独错误，必须是81个数字");
  }
  EXPECT_THROW(SudokuService(std::string(80, '0') + "x"), std::invalid_argument);
  EXPECT_THROW(SudokuService(SudokuGrid(9, std::vector<int>(8, 0))), std::invalid_argument);
  EXPECT_THROW(SudokuService(SudokuGrid(9, std::vector<int>(9, 10))), std::invalid_argument);

  // Two equal givens in row 0.
  std::string clash(81, '0');
  clash[0] = '5';
  clash[8] = '5';
  SudokuService s(clash);
  EXPECT_FALSE(s.PrintResult());
  EXPECT_TRUE(s.iNoAnswer);
  EXPECT_EQ(log.Count("该数独无解!", plat::LogType::Log), 1);

  // A clash inside a fully given row has no empty cell to notice it; still no solution.
  plat::Random::Seed(9);
  std::string d = Digits(SudokuFactor::inst().Produce(9));
  std::swap(d[9], d[10]);  // rows stay fine, columns 0 and 1 now repeat
  for (int k = 27; k < 81; ++k)
    if (k % 9 > 1) d[k] = '0';
  SudokuService hidden(d);
  EXPECT_FALSE(hidden.PrintResult());
}

// With several solutions the solver gives the first in its visiting order, as the replay does.
TEST(SudokuService, SeveralSolutionsGiveTheFirstInVisitingOrder) {
  LogCapture log;
  plat::Random::Seed(31);
  int checked = 0;
  for (int i = 0; i < 200 && checked < 10; ++i) {
    Sudoku s;
    s.Load(SudokuFactor::inst().Produce(9));
    s.SetRandomKowned(plat::Random::Range(26, 32));
    const std::string digits = s.ToServiceData();
    std::vector<int> cells;
    for (char c : digits) cells.push_back(c - '0');
    if (SudokuCounter::CountSolutions(cells, 9, 2) < 2) continue;
    ReferenceSolver ref(digits, 300000);
    const std::string want = ref.Result();
    if (!ref.finished()) continue;
    ++checked;
    SudokuService fast(digits);
    EXPECT_EQ(fast.GetResult(), want) << digits;
    EXPECT_TRUE(fast.PrintResult());
  }
  EXPECT_EQ(checked, 10);
}
