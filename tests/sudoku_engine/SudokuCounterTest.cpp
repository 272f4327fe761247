// The solution counter against a plain backtracking count, on boards with one, several and no solutions,
// and the helpers built on it: the forced-cell test and the random grid; the dedicated 9x9 search against
// the general one.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/engine/SudokuPuzzleMaker.h"
#include "tests/support/LogCapture.h"

namespace {

// Cell by cell in row order, every value tried; counts up to limit.
struct PlainCounter {
  int n, bh, bw, limit, found = 0;
  std::vector<int> v;
  PlainCounter(std::vector<int> cells, int cr, int lim) : n(cr), limit(lim), v(std::move(cells)) {
    SudokuCounter::BoxShape(cr, bh, bw);
  }
  bool Fits(int i, int val) const {
    const int r = i / n, c = i % n;
    for (int k = 0; k < n; ++k) {
      if (k != c && v[r * n + k] == val) return false;
      if (k != r && v[k * n + c] == val) return false;
    }
    if (bh)
      for (int rr = r / bh * bh; rr < r / bh * bh + bh; ++rr)
        for (int cc = c / bw * bw; cc < c / bw * bw + bw; ++cc)
          if ((rr != r || cc != c) && v[rr * n + cc] == val) return false;
    return true;
  }
  int Count() {
    for (int i = 0; i < n * n; ++i)
      if (v[i] && !Fits(i, v[i])) return 0;
    Run(0);
    return found;
  }
  void Run(int i) {
    while (i < n * n && v[i]) ++i;
    if (i == n * n) {
      ++found;
      return;
    }
    for (int val = 1; val <= n && found < limit; ++val)
      if (Fits(i, val)) {
        v[i] = val;
        Run(i + 1);
        v[i] = 0;
      }
  }
};

std::vector<int> Flat(const SudokuGrid& g) {
  std::vector<int> out;
  for (const auto& row : g) out.insert(out.end(), row.begin(), row.end());
  return out;
}

bool ValidGrid(const std::vector<int>& g, int n) {
  if (static_cast<int>(g.size()) != n * n) return false;
  PlainCounter check(g, n, 1);
  for (int v : g)
    if (v < 1 || v > n) return false;
  return check.Count() == 1;
}

// A solved grid with `givens` cells kept; with `spoil`, one kept cell changed to another value.
std::vector<int> Puzzle(int n, int givens, bool spoil) {
  std::vector<int> cells = Flat(SudokuFactor::inst().Produce(n));
  std::vector<int> order(cells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
    std::swap(order[i], order[plat::Random::Range(0, i + 1)]);
  for (size_t k = givens; k < order.size(); ++k) cells[order[k]] = 0;
  if (spoil) {
    int& c = cells[order[0]];
    c = c % n + 1;
  }
  return cells;
}

}  // namespace

TEST(SudokuCounter, MatchesPlainCount) {
  LogCapture log;
  plat::Random::Seed(77);
  struct Case {
    int n, lo, hi;  // side and range of givens
  };
  const Case cases[] = {{4, 0, 8}, {5, 3, 12}, {6, 4, 16}, {9, 30, 45}};
  std::set<int> seen[4];
  for (int ci = 0; ci < 4; ++ci) {
    const Case& c = cases[ci];
    for (int i = 0; i < 300; ++i) {
      const std::vector<int> cells = Puzzle(c.n, plat::Random::Range(c.lo, c.hi + 1), i % 4 == 3);
      for (int limit : {2, 5}) {
        PlainCounter ref(cells, c.n, limit);
        const int want = ref.Count();
        ASSERT_EQ(SudokuCounter::CountSolutions(cells, c.n, limit), want) << c.n << " limit " << limit;
        seen[ci].insert(want);
      }
      // The first two solutions: as many as there are up to two, each a grid on the givens, and different.
      std::vector<int> one, two;
      const int pair = SudokuCounter::FirstTwoSolutions(cells, c.n, one, two);
      ASSERT_EQ(pair, PlainCounter(cells, c.n, 2).Count());
      const std::vector<int>* found[] = {&one, &two};
      for (int f = 0; f < pair; ++f) {
        ASSERT_TRUE(ValidGrid(*found[f], c.n));
        for (int k = 0; k < c.n * c.n; ++k) ASSERT_TRUE(cells[k] == 0 || (*found[f])[k] == cells[k]);
      }
      if (pair == 2) {
        ASSERT_NE(one, two);
      }
      std::vector<int> sol;
      const bool solved = SudokuCounter::Solve(cells, c.n, sol);
      ASSERT_EQ(solved, PlainCounter(cells, c.n, 1).Count() == 1);
      if (solved) {
        ASSERT_TRUE(ValidGrid(sol, c.n));
        for (int k = 0; k < c.n * c.n; ++k) ASSERT_TRUE(cells[k] == 0 || sol[k] == cells[k]);
      }
    }
    // Every kind of answer came up: none, one, several, and more than the limit.
    EXPECT_TRUE(seen[ci].count(0) && seen[ci].count(1) && seen[ci].count(2)) << "side " << c.n;
  }
  EXPECT_TRUE(seen[0].count(5));
}

TEST(SudokuCounter, BadInputAndBoundaries) {
  const std::vector<int> empty9(81, 0);
  EXPECT_EQ(SudokuCounter::CountSolutions(empty9, 9, 3), 3);
  EXPECT_EQ(SudokuCounter::CountSolutions(empty9, 9, 0), 0);
  EXPECT_EQ(SudokuCounter::CountSolutions(std::vector<int>(80, 0), 9), 0);
  EXPECT_EQ(SudokuCounter::CountSolutions(std::vector<int>(16, 5), 4), 0);  // value above the side
  EXPECT_EQ(SudokuCounter::CountSolutions(std::vector<int>(16, -1), 4), 0);
  EXPECT_EQ(SudokuCounter::CountSolutions(std::vector<int>(100, 0), 10), 0);
  // 4x4 boxes: 1 and 1 in one box but different rows and columns still clash.
  std::vector<int> four(16, 0);
  four[0] = 1, four[5] = 1;
  EXPECT_EQ(SudokuCounter::CountSolutions(four, 4), 0);
  // 2x2 and 3x3 Latin squares: 2 and 12 of them.
  EXPECT_EQ(SudokuCounter::CountSolutions(std::vector<int>(4, 0), 2, 10), 2);
  EXPECT_EQ(SudokuCounter::CountSolutions(std::vector<int>(9, 0), 3, 100), 12);
  // A full valid grid has exactly one solution: itself.
  plat::Random::Seed(4);
  const std::vector<int> full = Flat(SudokuFactor::inst().Produce(9));
  EXPECT_EQ(SudokuCounter::CountSolutions(full, 9, 5), 1);
  std::vector<int> sol;
  ASSERT_TRUE(SudokuCounter::Solve(full, 9, sol));
  EXPECT_EQ(sol, full);
}

TEST(SudokuCounter, SolvableWithoutTellsForcedCells) {
  LogCapture log;
  plat::Random::Seed(12);
  for (int i = 0; i < 200; ++i) {
    const int n = i % 2 ? 9 : 6;
    const std::vector<int> solution = Flat(SudokuFactor::inst().Produce(n));
    std::vector<int> cells = solution;
    for (int k = 0; k < n * n; ++k)
      if (plat::Random::Range(0, 100) < (n == 9 ? 50 : 60)) cells[k] = 0;
    for (int k = 0; k < n * n; ++k) {
      if (cells[k]) continue;
      // Another value fits the cell exactly when the puzzle with that value put in still has a solution.
      bool want = false;
      for (int v = 1; v <= n; ++v) {
        if (v == solution[k]) continue;
        std::vector<int> with = cells;
        with[k] = v;
        want |= PlainCounter(with, n, 1).Count() > 0;
      }
      ASSERT_EQ(SudokuCounter::SolvableWithout(cells, n, k, solution[k]), want) << "side " << n << " cell " << k;
      break;
    }
  }
  std::vector<int> given(81, 0);
  given[0] = 3;
  EXPECT_FALSE(SudokuCounter::SolvableWithout(given, 9, 0, 3));
  EXPECT_TRUE(SudokuCounter::SolvableWithout(given, 9, 0, 4));
  EXPECT_TRUE(SudokuCounter::SolvableWithout(given, 9, 1, 5));
}

TEST(SudokuCounter, RandomGridsAreValidAndVary) {
  plat::Random::Seed(8);
  for (int n = 2; n <= 9; ++n) {
    std::set<std::vector<int>> grids;
    for (int i = 0; i < 20; ++i) {
      const std::vector<int> g = SudokuCounter::RandomGrid(n);
      ASSERT_TRUE(ValidGrid(g, n)) << "side " << n;
      grids.insert(g);
    }
    EXPECT_GT(grids.size(), n == 2 ? 1u : n == 3 ? 4u : 10u) << "side " << n;
  }
  EXPECT_TRUE(SudokuCounter::RandomGrid(10).empty());
  plat::Random::Seed(8);
  const std::vector<int> a = SudokuCounter::RandomGrid(9);
  plat::Random::Seed(8);
  EXPECT_EQ(SudokuCounter::RandomGrid(9), a);
}

namespace {

// The public puzzle lists kept under tests/data (all of the hard list, a slice of the 17-given one); every
// puzzle has one solution.
std::vector<std::vector<int>> ListPuzzles() {
  std::vector<std::vector<int>> out;
  auto read = [&](const char* name, int every) {
    std::ifstream in(std::string(PUZZLE_TEST_DATA) + "/sudoku/" + name);
    std::string line;
    for (int k = 0; std::getline(in, line); ++k) {
      if (line.size() < 81 || k % every) continue;
      std::vector<int> cells(81);
      for (int i = 0; i < 81; ++i) cells[i] = line[i] == '.' ? 0 : line[i] - '0';
      out.push_back(cells);
    }
  };
  read("top1465.txt", 1);
  read("17clue.txt", 40);
  return out;
}

}  // namespace

// The dedicated 9x9 search against the search every side uses: the lists as they are, with a few givens
// taken away (several solutions) and with a given put where it clashes or dooms the board.
TEST(SudokuCounter, FastNineMatchesGeneralSearch) {
  LogCapture log;
  plat::Random::Seed(31);
  const std::vector<std::vector<int>> list = ListPuzzles();
  ASSERT_GE(list.size(), 600u);
  int kinds[3] = {0, 0, 0};  // none, one, several
  for (size_t p = 0; p < list.size(); ++p) {
    std::vector<int> cells = list[p];
    std::vector<int> filled, empty;
    for (int i = 0; i < 81; ++i) (cells[i] ? filled : empty).push_back(i);
    switch (p % 3) {
      case 1:
        for (int k = plat::Random::Range(1, 5); k > 0; --k)
          cells[filled[plat::Random::Range(0, static_cast<int>(filled.size()))]] = 0;
        break;
      case 2: {
        // In an empty cell: the value of a given in its row, column or box when the peer picked holds one,
        // else any value.
        const int at = empty[plat::Random::Range(0, static_cast<int>(empty.size()))];
        const int r = at / 9, c = at % 9, pick = plat::Random::Range(0, 9);
        const int box = (r / 3 * 3 + pick / 3) * 9 + c / 3 * 3 + pick % 3;
        const int peer = p % 2 ? r * 9 + pick : p % 4 ? pick * 9 + c : box;
        cells[at] = cells[peer] && peer != at ? cells[peer] : plat::Random::Range(1, 10);
        break;
      }
      default: break;
    }
    for (int limit : {1, 2, 7}) {
      std::vector<int> fastFirst, generalFirst;
      const int want = SudokuCounter::CountSolutionsGeneral(cells, 9, limit, &generalFirst);
      ASSERT_EQ(SudokuCounter::CountSolutions(cells, 9, limit), want) << "puzzle " << p << " limit " << limit;
      ASSERT_EQ(SudokuCounter::CountSolutions(cells, 9, limit, fastFirst), want) << "puzzle " << p;
      ASSERT_EQ(fastFirst, generalFirst) << "puzzle " << p << " limit " << limit;
      if (limit == 7) ++kinds[want == 0 ? 0 : want == 1 ? 1 : 2];
    }
    // The forced-cell test on one empty cell: another value fits when the general search solves the board
    // with that value put in.
    if (p % 5 == 0 && SudokuCounter::CountSolutionsGeneral(cells, 9, 1, nullptr)) {
      std::vector<int> sol;
      ASSERT_TRUE(SudokuCounter::Solve(cells, 9, sol));
      for (int at : empty) {
        if (cells[at]) continue;
        bool want = false;
        for (int v = 1; v <= 9 && !want; ++v) {
          if (v == sol[at]) continue;
          std::vector<int> with = cells;
          with[at] = v;
          want = SudokuCounter::CountSolutionsGeneral(with, 9, 1, nullptr) > 0;
        }
        ASSERT_EQ(SudokuCounter::SolvableWithout(cells, 9, at, sol[at]), want) << "puzzle " << p << " cell " << at;
        break;
      }
    }
  }
  EXPECT_GT(kinds[0], 50);
  EXPECT_GT(kinds[1], 50);
  EXPECT_GT(kinds[2], 50);
}
