// Every generated puzzle a player is dealt, daily and endless, has exactly one solution, the stored one, and
// a seed deals the same puzzles again.
#include "PlayFixture.h"
#include "sudoku/engine/SudokuCounter.h"

namespace {

class UniqueDealTest : public PlayFixture {
 protected:
  // The puzzle's givens as the counter reads them; fails the test unless the stored grid is its only solution.
  static std::string CheckUnique(const Sudoku& s, const std::string& what) {
    std::vector<int> solution, cells(81, 0), found;
    for (const auto& row : s.numbers) solution.insert(solution.end(), row.begin(), row.end());
    for (int i : s.kownedIndex) cells[i] = solution[i];
    EXPECT_EQ(SudokuCounter::CountSolutions(cells, 9, 2, found), 1) << what;
    EXPECT_EQ(found, solution) << what;
    return s.ToServiceData();
  }
  // 400 daily puzzles, then endless levels 1 to 100, from one seed.
  static std::vector<std::string> Deal(int seed, int daily, int endless) {
    plat::Random::Seed(seed);
    std::vector<std::string> out;
    for (int i = 0; i < daily; ++i) {
      SudokuDailyInfo::inst().CreateCp();
      out.push_back(CheckUnique(*SudokuDailyInfo::inst().sudoku, "daily " + std::to_string(i)));
    }
    for (int level = 1; level <= endless; ++level) {
      SudokuEndlessData::inst().CreateCp(level);
      const Sudoku& s = *SudokuEndlessData::inst().sudoku;
      EXPECT_GE(s.kownedIndex.size(), static_cast<size_t>(SudokuEndlessData::GetKonwedCount(level)));
      out.push_back(CheckUnique(s, "endless " + std::to_string(level)));
    }
    return out;
  }
};

TEST_F(UniqueDealTest, DailyAndEndlessPuzzlesHaveOneSolution) {
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    const std::vector<std::string> first = Deal(seed, 400, 100);
    // The same seed again, on a shorter run: the same puzzles, givens and all.
    const std::vector<std::string> again = Deal(seed, 40, 0);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), first.begin()));
  }
  const std::vector<std::string> endless = Deal(9, 0, 30);
  EXPECT_EQ(Deal(9, 0, 30), endless);
}

}  // namespace
