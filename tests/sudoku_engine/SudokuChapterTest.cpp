// Made and shipped chapter files: they parse back, every puzzle has one solution under its board's boxes,
// and difficulty never falls within a chapter nor along the play order 5, 0, 1, 2, 3.
#include <set>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuChapterMaker.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuGrader.h"
#include "tests/support/LogCapture.h"

using json = nlohmann::ordered_json;

namespace {

struct LoadedChapter {
  int number = 0;
  std::string name;
  std::vector<std::shared_ptr<Sudoku>> puzzles;  // by puzzle number 1, 2, ...
  std::vector<SudokuGrade> grades;
};

std::vector<int> Givens(const Sudoku& s) {
  std::vector<int> cells(s.CR * s.CR, 0);
  for (int i : s.kownedIndex) cells[i] = s.GetNumberByIndex(i);
  return cells;
}

// Reads chapter text the way the catalogue will: numbered members are puzzle records.
LoadedChapter Load(int number, const std::string& text) {
  LoadedChapter c;
  c.number = number;
  const json j = json::parse(text);
  c.name = j.value("name", "Unkown");
  int expect = 1;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "name") continue;
    EXPECT_EQ(it.key(), std::to_string(expect++));
    auto s = Sudoku::Parse(it.value());
    EXPECT_NE(s, nullptr) << it.key();
    if (!s) continue;
    EXPECT_TRUE(Sudoku::CheckIsRight(s->numbers, s->CR));
    const std::vector<int> cells = Givens(*s);
    EXPECT_EQ(SudokuCounter::CountSolutions(cells, s->CR, 2), 1) << "cp_" << number << " " << it.key();
    for (int i : s->kownedIndex) EXPECT_TRUE(i >= 0 && i < s->CR * s->CR);
    c.grades.push_back(SudokuGrader::Grade(cells, s->CR));
    c.puzzles.push_back(s);
  }
  return c;
}

void CheckChapters(const std::vector<LoadedChapter>& cps) {
  ASSERT_EQ(cps.size(), 6u);
  const char* names[] = {"简单", "中等", "困难", "大师", "6×6", "4×4"};
  const int sides[] = {9, 9, 9, 9, 6, 4};
  const size_t least[] = {30, 30, 30, 30, 50, 60};
  std::set<std::string> seen;
  for (const auto& c : cps) {
    EXPECT_EQ(c.name, names[c.number]);
    EXPECT_GE(c.puzzles.size(), least[c.number]) << c.number;
    for (size_t k = 0; k < c.puzzles.size(); ++k) {
      EXPECT_EQ(c.puzzles[k]->CR, sides[c.number]);
      EXPECT_TRUE(c.grades[k].valid);
      EXPECT_LE(c.grades[k].Level(), 3) << "no puzzle needs guessing";
      EXPECT_TRUE(seen.insert(c.puzzles[k]->ToServiceData()).second) << "repeated puzzle in cp_" << c.number;
      if (k > 0) {
        EXPECT_TRUE(c.grades[k - 1] <= c.grades[k]) << "cp_" << c.number << " puzzle " << k + 1;
      }
    }
  }
  // Along the play order each chapter starts no easier than the previous one ended.
  for (int i : {5, 0, 1, 2}) {
    const int next = i == 5 ? 0 : i + 1;
    if (cps[i].grades.empty() || cps[next].grades.empty()) continue;
    EXPECT_TRUE(cps[i].grades.back() <= cps[next].grades.front()) << "cp_" << i << " -> cp_" << next;
  }
  EXPECT_EQ(cps[3].grades.front().Level(), 3);  // the master chapter needs more than pairs throughout
  EXPECT_EQ(cps[2].grades.front().Level(), 2);
}

}  // namespace

std::string ShippedPath(int n) {
  return PUZZLE_TEST_RESOURCES "/table/EditorProduce/SudokuCP/cp_" + std::to_string(n) + ".txt";
}

TEST(SudokuChapters, ShippedFilesParseAndAreUnique) {
  LogCapture log;
  std::vector<LoadedChapter> loaded;
  for (int n = 0; n < 6; ++n) {
    auto text = plat::Files::ReadAll(ShippedPath(n));
    ASSERT_TRUE(text.has_value()) << ShippedPath(n);
    loaded.push_back(Load(n, *text));
  }
  EXPECT_FALSE(plat::Files::Exists(ShippedPath(6)));
  CheckChapters(loaded);
}

// The maker's own output follows the same rules, its printed grades are those of the puzzles as written,
// and the shipped files are exactly what the shipped seed makes.
TEST(SudokuChapters, MakerIsReproducible) {
  LogCapture log;
  const auto made = SudokuChapterMaker::Make(SudokuChapterMaker::kShippedSeed);
  std::vector<LoadedChapter> loaded;
  for (const auto& cp : made) {
    const std::string text = SudokuChapterMaker::ToText(cp);
    loaded.push_back(Load(cp.number, text));
    ASSERT_EQ(loaded.back().grades.size(), cp.puzzles.size());
    for (size_t k = 0; k < cp.puzzles.size(); ++k) {
      EXPECT_EQ(loaded.back().grades[k].steps, cp.puzzles[k].grade.steps);
      EXPECT_EQ(loaded.back().grades[k].hardest, cp.puzzles[k].grade.hardest);
    }
    EXPECT_EQ(plat::Files::ReadAll(ShippedPath(cp.number)).value_or(""), text) << "cp_" << cp.number;
  }
  CheckChapters(loaded);
}

TEST(SudokuGrader, TechniquesAndLevels) {
  // A classic puzzle that falls to singles alone.
  const std::string easy = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
  std::vector<int> cells;
  for (char c : easy) cells.push_back(c - '0');
  SudokuGrade g = SudokuGrader::Grade(cells, 9);
  EXPECT_TRUE(g.valid);
  EXPECT_EQ(g.Level(), 1);
  EXPECT_EQ(g.steps, 51);  // one step per open cell
  EXPECT_EQ(g.givens, 30);

  // Two solutions, or none: not gradable.
  cells.assign(81, 0);
  EXPECT_FALSE(SudokuGrader::Grade(cells, 9).valid);
  cells[0] = cells[1] = 1;
  EXPECT_FALSE(SudokuGrader::Grade(cells, 9).valid);

  // A 4x4 puzzle with 2x2 boxes: unique only because of the boxes.
  const std::vector<int> four = {1, 0, 0, 0, 0, 0, 3, 0, 0, 4, 0, 0, 0, 0, 0, 2};
  EXPECT_EQ(SudokuCounter::CountSolutions(four, 4, 5), 1);
  EXPECT_TRUE(SudokuGrader::Grade(four, 4).valid);

  SudokuGrade a, b;
  a.hardest = SudokuTechnique::NakedSingle, a.steps = 60;
  b.hardest = SudokuTechnique::LockedCandidates, b.steps = 40;
  EXPECT_TRUE(a < b);  // the level decides before the step count
  EXPECT_EQ(b.ToString(), "invalid givens 0");
  EXPECT_EQ(SudokuGrader::LevelOf(SudokuTechnique::XWing), 3);
  EXPECT_STREQ(SudokuGrader::TechniqueName(SudokuTechnique::HiddenPair), "hidden-pair");
}
