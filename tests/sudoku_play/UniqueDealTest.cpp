// Every generated puzzle a player is dealt, daily and endless, has exactly one solution, the stored one, and
// a seed deals the same puzzles again.
#include "PlayFixture.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuFactor.h"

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

TEST_F(UniqueDealTest, SavedPuzzlesWithASecondSolutionAreSettledOnLoad) {
  // Saves of puzzles dealt by random draws alone: their shown cells leave more than one solution.
  plat::Random::Seed(12);
  Sudoku old;
  old.Load(SudokuFactor::inst().Produce(9));
  std::vector<int> shown;
  do {
    old.SetRandomKowned(40);
    shown = old.kownedIndex;
  } while (old.ShowUntilUnique(shown) == 0);
  std::string list;
  for (int i : old.kownedIndex) list += (list.empty() ? "" : ",") + std::to_string(i);
  const std::string digits = SudokuExtends::SudokuNumbersToString(old.numbers);
  // Level 40 deals 32 shown cells, so the 40 saved ones are enough to go on with.
  const std::string record = R"({"time":30,"life":2,"kowned":")" + list + R"(","cp":40,"content":")" + digits + R"("})";
  plat::PlayerPrefs::SetString("daily", R"({"Year":2026,"Month":3,"Day":14,"isComplected":false})");
  Write("Data/Sudoku/endless.txt", record);
  Write("Data/Sudoku/daily.txt", record);
  Restart();
  SudokuEndlessData::inst().Load();
  SudokuDailyInfo::inst().Load();
  for (const Sudoku* s : {SudokuEndlessData::inst().sudoku.get(), SudokuDailyInfo::inst().sudoku.get()}) {
    ASSERT_EQ(SudokuExtends::SudokuNumbersToString(s->numbers), digits) << "the saved game goes on";
    const std::vector<int>& now = s->userData->kowned;
    ASSERT_GT(now.size(), old.kownedIndex.size());
    EXPECT_TRUE(std::equal(old.kownedIndex.begin(), old.kownedIndex.end(), now.begin()));
    Sudoku check;
    check.Load(s->numbers, now);
    CheckUnique(check, "loaded save");
  }
}

}  // namespace
