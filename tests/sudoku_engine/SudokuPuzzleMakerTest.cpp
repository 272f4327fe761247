// Graded puzzle maker: one solution that agrees with the givens, no given that could go, the grade the
// grader gives, the level asked for, and the same puzzle for the same seed.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/engine/SudokuGrader.h"
#include "sudoku/engine/SudokuPuzzleMaker.h"

// Level 0 accepts any grade, so matched has to be true for all puzzles made here.
TEST(SudokuPuzzleMaker, UniqueMinimalAndGraded) {
  plat::Random::Seed(21);
  for (int cr : {4, 6, 9})
    for (int i = 0; i < 15; ++i) {
      const SudokuMadePuzzle p = SudokuPuzzleMaker::MakeGraded(0, cr);
      ASSERT_EQ(p.cr, cr);
      ASSERT_EQ(p.givens.size(), static_cast<size_t>(cr * cr));
      std::vector<int> sol;
      // The search stops at the limit of 2, enough to tell one solution from several. The fourth
      // argument receives the solution found.
      ASSERT_EQ(SudokuCounter::CountSolutions(p.givens, cr, 2, sol), 1) << "side " << cr;
      EXPECT_EQ(sol, p.solution);
      for (int k = 0; k < cr * cr; ++k) {
        ASSERT_TRUE(p.givens[k] == 0 || p.givens[k] == p.solution[k]);
        if (!p.givens[k]) continue;
        // Each given is taken out alone from a fresh copy. A count of 2 means at least two
        // solutions, so the puzzle needs that given.
        std::vector<int> less = p.givens;
        less[k] = 0;
        EXPECT_EQ(SudokuCounter::CountSolutions(less, cr, 2), 2) << "given " << k << " could be removed";
      }
      // Grading the givens afresh shows that the stored grade belongs to the final puzzle and not
      // to a stage before the last given was removed.
      const SudokuGrade g = SudokuGrader::Grade(p.givens, cr);
      EXPECT_TRUE(p.grade.valid);
      EXPECT_EQ(p.grade.steps, g.steps);
      EXPECT_EQ(p.grade.hardest, g.hardest);
      EXPECT_TRUE(p.matched);
    }
}

TEST(SudokuPuzzleMaker, LevelsAndSeeds) {
  plat::Random::Seed(3);
  for (int level : {1, 2, 3}) {
    const SudokuMadePuzzle p = SudokuPuzzleMaker::MakeGraded(level, 9);
    EXPECT_TRUE(p.matched) << level;
    EXPECT_EQ(p.grade.Level(), level);
    EXPECT_GE(p.tries, 1);
  }
  // 4x4 minimal puzzles never need more than singles: the closest is returned and marked unmatched.
  const SudokuMadePuzzle four = SudokuPuzzleMaker::MakeGraded(4, 4, 20);
  EXPECT_FALSE(four.matched);
  EXPECT_EQ(four.tries, 20);
  // Missing the level does not loosen the other promise: the puzzle returned still has one
  // solution.
  EXPECT_EQ(SudokuCounter::CountSolutions(four.givens, 4, 2), 1);

  plat::Random::Seed(40);
  const SudokuMadePuzzle a = SudokuPuzzleMaker::MakeGraded(2, 9);
  // Without seeding again, the second call would go on from where the first left the random source
  // and make another puzzle.
  plat::Random::Seed(40);
  const SudokuMadePuzzle b = SudokuPuzzleMaker::MakeGraded(2, 9);
  EXPECT_EQ(a.givens, b.givens);
  EXPECT_EQ(a.solution, b.solution);
}

// Random draws of shown cells made unique: the draw itself kept in front, every added cell one where two
// solutions of the draw so far differed, the shared random source left where the draw left it.
TEST(SudokuPuzzleMaker, ShowUntilUniqueKeepsTheDrawAndTheSharedSource) {
  // Counts the draws that needed extra cells. If none did, the replay loop below would never run
  // and the test would pass without checking anything.
  int grew = 0;
  for (int count : {19, 24, 30, 36, 49, 71}) {
    for (int seed = 1; seed <= 4; ++seed) {
      plat::Random::Seed(seed);
      Sudoku s;
      s.Load(SudokuFactor::inst().Produce(9));
      s.SetRandomKowned(count);
      const std::vector<int> draw = s.kownedIndex;
      // One more number serves as a fingerprint of the random source after the plain draw. The
      // second run must produce the same number, so the search for extra cells may not use the
      // shared source.
      const int after = plat::Random::Range(0, 1 << 30);

      plat::Random::Seed(seed);
      Sudoku u;
      u.Load(SudokuFactor::inst().Produce(9));
      const int added = u.SetUniqueRandomKowned(count);
      EXPECT_EQ(plat::Random::Range(0, 1 << 30), after) << "the shared source moved";
      ASSERT_EQ(u.numbers, s.numbers);
      ASSERT_EQ(u.kownedIndex.size(), draw.size() + static_cast<size_t>(added));
      EXPECT_TRUE(std::equal(draw.begin(), draw.end(), u.kownedIndex.begin()));
      EXPECT_EQ(std::set<int>(u.kownedIndex.begin(), u.kownedIndex.end()).size(), u.kownedIndex.size());

      std::vector<int> solution, cells(81, 0);
      // Flattened row by row, so that the indices in kownedIndex address the same cells here.
      for (const auto& row : u.numbers) solution.insert(solution.end(), row.begin(), row.end());
      for (int i : draw) cells[i] = solution[i];
      // Replaying the additions: each one rules out a second solution the cells before it still allowed.
      for (size_t k = draw.size(); k < u.kownedIndex.size(); ++k) {
        std::vector<int> first, second;
        // Two solutions must still exist before each added cell; finding only one would mean that
        // the cell was not needed.
        ASSERT_EQ(SudokuCounter::FirstTwoSolutions(cells, 9, first, second), 2);
        const int i = u.kownedIndex[k];
        // The two solutions differ in this cell, so fixing its value rules out at least one of
        // them.
        EXPECT_NE(first[i], second[i]) << "cell " << i << " does not tell the two apart";
        cells[i] = solution[i];
      }
      std::vector<int> only;
      ASSERT_EQ(SudokuCounter::CountSolutions(cells, 9, 2, only), 1) << count << " seed " << seed;
      EXPECT_EQ(only, solution);
      grew += added > 0;
    }
  }
  EXPECT_GT(grew, 0) << "no draw needed more cells: the cases prove nothing";
}

TEST(SudokuPuzzleMaker, ShowUntilUniqueOnOtherSidesAndBadInput) {
  plat::Random::Seed(5);
  for (int cr : {4, 6}) {
    const std::vector<int> solution = SudokuCounter::RandomGrid(cr);
    std::vector<int> shown;
    const int added = SudokuPuzzleMaker::ShowUntilUnique(solution, cr, shown);
    // The list starts empty, so all its entries were added by the call and the return value must
    // equal its size.
    EXPECT_EQ(added, static_cast<int>(shown.size()));
    std::vector<int> cells(cr * cr, 0);
    for (int i : shown) cells[i] = solution[i];
    EXPECT_EQ(SudokuCounter::CountSolutions(cells, cr, 2), 1) << cr;
  }
  const std::vector<int> grid = SudokuCounter::RandomGrid(9);
  std::vector<int> clash = grid;
  // Row 0 keeps its nine values, but columns 0 and 1 now each hold a repeat. Both swapped cells
  // are in the shown list of this case.
  std::swap(clash[0], clash[1]);
  std::vector<int> zero = grid;
  zero[40] = 0;
  // In added, -1 stands for refused input and 0 for a board that needs no more cells.
  struct Case {
    const char* what;
    std::vector<int> solution;
    int cr;
    std::vector<int> shown;
    int added;
  } cases[] = {
      {"every cell shown", grid, 9, {}, 0},  {"rows that clash", clash, 9, {0, 1}, -1},
      {"an empty cell", zero, 9, {0}, -1},   {"wrong size", std::vector<int>(grid.begin(), grid.end() - 1), 9, {0}, -1},
      {"side 10", grid, 10, {0}, -1},        {"a cell off the board", grid, 9, {3, 81}, -1},
      {"a negative cell", grid, 9, {-1}, -1}};
  // Shows all 81 cells, which leaves nothing to add.
  for (int i = 0; i < 81; ++i) cases[0].shown.push_back(i);
  for (Case& c : cases) {
    const std::vector<int> before = c.shown;
    EXPECT_EQ(SudokuPuzzleMaker::ShowUntilUnique(c.solution, c.cr, c.shown), c.added) << c.what;
    // Refused input must leave the caller's list as it was, with no cells half added.
    EXPECT_EQ(c.shown, before) << c.what;
  }
}
