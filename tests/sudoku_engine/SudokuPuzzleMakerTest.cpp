// Graded puzzle maker: one solution that agrees with the givens, no given that could go, the grade the
// grader gives, the level asked for, and the same puzzle for the same seed.
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuGrader.h"
#include "sudoku/engine/SudokuPuzzleMaker.h"

TEST(SudokuPuzzleMaker, UniqueMinimalAndGraded) {
  plat::Random::Seed(21);
  for (int cr : {4, 6, 9})
    for (int i = 0; i < 15; ++i) {
      const SudokuMadePuzzle p = SudokuPuzzleMaker::MakeGraded(0, cr);
      ASSERT_EQ(p.cr, cr);
      ASSERT_EQ(p.givens.size(), static_cast<size_t>(cr * cr));
      std::vector<int> sol;
      ASSERT_EQ(SudokuCounter::CountSolutions(p.givens, cr, 2, sol), 1) << "side " << cr;
      EXPECT_EQ(sol, p.solution);
      for (int k = 0; k < cr * cr; ++k) {
        ASSERT_TRUE(p.givens[k] == 0 || p.givens[k] == p.solution[k]);
        if (!p.givens[k]) continue;
        std::vector<int> less = p.givens;
        less[k] = 0;
        EXPECT_EQ(SudokuCounter::CountSolutions(less, cr, 2), 2) << "given " << k << " could be removed";
      }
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
  EXPECT_EQ(SudokuCounter::CountSolutions(four.givens, 4, 2), 1);

  plat::Random::Seed(40);
  const SudokuMadePuzzle a = SudokuPuzzleMaker::MakeGraded(2, 9);
  plat::Random::Seed(40);
  const SudokuMadePuzzle b = SudokuPuzzleMaker::MakeGraded(2, 9);
  EXPECT_EQ(a.givens, b.givens);
  EXPECT_EQ(a.solution, b.solution);
}
