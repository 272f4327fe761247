// The chapter catalogue: loading the shipped chapters, chapter names in the current language, puzzle
// look-up and the order chapters are played in.
#include <gtest/gtest.h>

#include "framework/language/LanguageManager.h"
#include "sudoku/engine/SudokuManager.h"
#include "tests/framework/PrefsFixture.h"

namespace {
class Catalogue : public PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    Restart("en_US.UTF-8");
  }
  void TearDown() override {
    SudokuManager::inst().cps.clear();
    PrefsFixture::TearDown();
  }
  void Chapter(int n, const std::string& text) {
    Write(res / ("table/EditorProduce/SudokuCP/cp_" + std::to_string(n) + ".txt"), text);
  }
  static std::string Puzzle4(const char* content = "2134432112433412") {
    return std::string(R"({"content":")") + content + R"(","kowned":"0|3|4|5"})";
  }
};
}  // namespace

TEST_F(Catalogue, ShippedChaptersLoadWithTheirNamesAndOpenFirstPuzzles) {
  SudokuManager& sm = SudokuManager::inst();
  sm.LoadData();
  ASSERT_EQ(sm.cps.size(), 6u);
  EXPECT_EQ(sm.cps.begin()->first, 0);
  EXPECT_EQ(sm.cps.rbegin()->first, 5);
  for (const auto& [n, cp] : sm.cps) {
    EXPECT_EQ(cp->index, n);
    ASSERT_TRUE(cp->userData);
    EXPECT_EQ(cp->userData->unlockIndex, 1) << n;
    EXPECT_EQ(cp->userData->index, n);
    EXPECT_TRUE(cp->userData->sudokus.empty());
    EXPECT_TRUE(SudokuManager::IsUnLock(*cp));
    ASSERT_FALSE(cp->sudokus.empty()) << n;
    for (size_t i = 0; i < cp->sudokus.size(); ++i) {
      EXPECT_EQ(cp->sudokus[i]->index, static_cast<int>(i) + 1);
      EXPECT_EQ(cp->sudokus[i]->cp.lock(), cp);
    }
  }
  EXPECT_EQ(sm.GetCp(2)->nameOld, "困难");
  EXPECT_EQ(sm.GetCp(2)->name, "Hard");
  EXPECT_EQ(sm.GetCp(0)->name, "Easy");
  EXPECT_EQ(sm.GetSudoku(5, 1)->CR, 4);
  EXPECT_EQ(sm.GetSudoku(0, 1)->CR, 9);

  // Chapter names follow the language; a name that is not a difficulty stays as written.
  const std::string boardName = sm.GetCp(4)->nameOld;
  const std::pair<LanguageType, const char*> hard[] = {
      {LanguageType::CN, "困难"}, {LanguageType::HANT, "困難"}, {LanguageType::EN, "Hard"}};
  for (const auto& [type, text] : hard) {
    LanguageManager::inst().languageType(type);
    sm.ResetCpsName();
    EXPECT_EQ(sm.GetCp(2)->name, text);
    EXPECT_EQ(sm.GetCp(4)->name, boardName);
  }
}

TEST_F(Catalogue, MissingChaptersAndPuzzlesGiveNull) {
  SudokuManager& sm = SudokuManager::inst();
  sm.LoadData();
  EXPECT_EQ(sm.GetSudoku(0, 99), nullptr);
  EXPECT_TRUE(log.Errors().empty()) << "a missing puzzle in an existing chapter is no error";
  EXPECT_EQ(sm.GetSudoku(42, 1), nullptr);
  EXPECT_EQ(sm.GetCp(-1), nullptr);
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{"key is not in the dictionary,key=42", "key is not in the dictionary,key=-1"}));
}

TEST_F(Catalogue, ChaptersArePlayedInTheOrderFiveThenZeroToFour) {
  SudokuManager& sm = SudokuManager::inst();
  sm.LoadData();
  std::vector<int> chapterOrder;
  size_t total = 0;
  const std::shared_ptr<Sudoku> start = sm.GetSudoku(SudokuManager::FourSudokuIndex, 1);
  std::shared_ptr<Sudoku> s = start;
  do {
    int c = s->cp.lock()->index;
    if (chapterOrder.empty() || chapterOrder.back() != c) chapterOrder.push_back(c);
    ++total;
    s = sm.GetNextSudoku(*s);
  } while (s && s != start && total < 1000);
  EXPECT_EQ(chapterOrder, (std::vector<int>{5, 0, 1, 2, 3, 4}));
  EXPECT_EQ(s, start) << "after chapter 4 comes chapter 5 again, which the unlock rule then leaves alone";
  size_t expected = 0;
  for (const auto& [n, cp] : sm.cps) expected += cp->sudokus.size();
  EXPECT_EQ(total, expected) << "every puzzle once";
  EXPECT_TRUE(log.Errors().empty()) << "looking past a chapter's end is no error";

  std::vector<int> listed;
  for (const auto& cp : sm.CpsInListOrder()) listed.push_back(cp->index);
  EXPECT_EQ(listed, (std::vector<int>{5, 0, 1, 2, 3, 4}));
}

TEST_F(Catalogue, ChapterFilesAreReadAsWritten) {
  UseTempResources();
  // Puzzle keys out of order, keys that are not numbers, a record that is no puzzle, no name.
  Chapter(0, R"({"name":"大师","10":)" + Puzzle4() + R"(,"2":)" + Puzzle4("3412214343211234") + R"(,"x":)" + Puzzle4() +
                 R"(,"-3":)" + Puzzle4() + R"(,"1":)" + Puzzle4() + R"(,"5":{"content":"123"},"":)" + Puzzle4() + "}");
  Chapter(1, R"({"1":)" + Puzzle4() + "}");
  Chapter(2, "{not json");
  Chapter(3, R"({"name":"Daily","1":)" + Puzzle4() + "}");
  Chapter(5, R"({"name":"简单","1":)" + Puzzle4() + "}");  // after the gap at 4: never loaded
  SudokuManager& sm = SudokuManager::inst();
  sm.LoadData();

  ASSERT_EQ(sm.cps.size(), 4u);
  std::vector<int> order;
  for (const auto& s : sm.GetCp(0)->sudokus) order.push_back(s->index);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 10}));
  EXPECT_EQ(sm.GetSudoku(0, 2)->GetNumberByIndex(0), 3);
  EXPECT_EQ(sm.GetCp(0)->name, "Master");
  EXPECT_EQ(sm.GetCp(1)->name, "Unkown");
  EXPECT_EQ(sm.GetCp(1)->nameOld, "Unkown");
  EXPECT_TRUE(sm.GetCp(2)->sudokus.empty()) << "a broken file gives an empty chapter";
  EXPECT_EQ(log.Errors().size(), 2u) << "the parse failure and the missing record";
  EXPECT_TRUE(log.Has(plat::LogType::Error, "jd is null"));
  EXPECT_EQ(sm.GetCp(3)->name, "Daily");
  LanguageManager::inst().languageType(LanguageType::CN);
  sm.ResetCpsName();
  EXPECT_EQ(sm.GetCp(3)->name, "Daily");
  EXPECT_EQ(sm.GetCp(0)->name, "大师");

  // Without a chapter 5 the last chapter ends the run; with chapter 5 last, play wraps to chapter 0.
  // The next puzzle is number + 1, else the next chapter's first: a gap in the numbers skips the rest.
  EXPECT_EQ(sm.GetNextSudoku(0, 1), sm.GetSudoku(0, 2));
  EXPECT_EQ(sm.GetNextSudoku(0, 2), sm.GetSudoku(1, 1));
  EXPECT_EQ(sm.GetNextSudoku(0, 10), sm.GetSudoku(1, 1));
  EXPECT_EQ(sm.GetNextSudoku(3, 1), nullptr);
}

TEST_F(Catalogue, NextPuzzleRule) {
  UseTempResources();
  for (int n : {0, 1, 5}) Chapter(n, R"({"1":)" + Puzzle4() + R"(,"2":)" + Puzzle4() + "}");
  Chapter(2, "");  // an empty file ends the catalogue: 5 is never reached
  SudokuManager& sm = SudokuManager::inst();
  sm.LoadData();
  ASSERT_EQ(sm.cps.size(), 2u);
  EXPECT_EQ(sm.GetNextSudoku(0, 1), sm.GetSudoku(0, 2));
  EXPECT_EQ(sm.GetNextSudoku(0, 2), sm.GetSudoku(1, 1));
  EXPECT_EQ(sm.GetNextSudoku(1, 2), nullptr);

  // Chapter 5 present after 0..4: its last puzzle leads to chapter 0.
  for (int n : {2, 3, 4}) Chapter(n, R"({"1":)" + Puzzle4() + "}");
  sm.LoadData();
  ASSERT_EQ(sm.cps.size(), 6u);
  EXPECT_EQ(sm.GetNextSudoku(5, 2), sm.GetSudoku(0, 1));
  EXPECT_EQ(sm.GetNextSudoku(4, 1), sm.GetSudoku(5, 1)) << "4 -> 5 by number; the level list shows 5 first";
  EXPECT_EQ(sm.GetNextSudoku(7, 1), nullptr);

  // A chapter 6 without a puzzle 1 does not stop the wrap; one without a next puzzle in between does.
  Chapter(6, R"({"2":)" + Puzzle4() + "}");
  sm.LoadData();
  ASSERT_EQ(sm.cps.size(), 7u);
  EXPECT_EQ(sm.GetNextSudoku(5, 2), sm.GetSudoku(0, 1));
  Chapter(2, R"({"2":)" + Puzzle4() + "}");
  sm.LoadData();
  EXPECT_EQ(sm.GetNextSudoku(1, 2), nullptr) << "only chapter 5 wraps";

  SudokuManager::LoadCp(sm.GetCp(0), nullptr);
  EXPECT_TRUE(log.Has(plat::LogType::Error, "jd is null"));
  EXPECT_EQ(sm.GetCp(0)->sudokus.size(), 2u) << "a null record changes nothing";
}
