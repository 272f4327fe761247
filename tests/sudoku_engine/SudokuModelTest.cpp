// Board model: text forms, records, checks, givens, unlocking and cell boxes.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuCp.h"
#include "sudoku/engine/SudokuElement.h"
#include "sudoku/engine/SudokuExtends.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/engine/SudokuMgrExt.h"
#include "tests/support/LogCapture.h"
#include "utils/ObjectPoolManager.h"

using json = nlohmann::ordered_json;

namespace {
// Each row, column and 2 x 2 box holds 1 to 4 once. A cell's index is y * 4 + x, so index 6 is row
// 1, column 2 and holds 1.
const SudokuGrid kGrid4 = {{1, 2, 3, 4}, {3, 4, 1, 2}, {2, 1, 4, 3}, {4, 3, 2, 1}};

// Without a second argument the record has no "kowned" key at all, which is a different input from
// an empty string.
std::shared_ptr<Sudoku> Parse(const std::string& content, const char* kowned = nullptr) {
  json r = {{"content", content}};
  if (kowned) r["kowned"] = kowned;
  return Sudoku::Parse(r);
}
}  // namespace

// The side comes from the text length, which must be a square: 81 gives 9 and 4 gives 2, while 80
// has no whole root. Lengths 1 and 100 are squares too, yet their sides 1 and 10 are refused.
TEST(SudokuModel, ParseRecords) {
  LogCapture log;
  const std::string digits81 = SudokuExtends::SudokuNumbersToString(SudokuFactor::inst().Produce(9));
  struct Case {
    std::string content;
    int side;  // 0 = rejected
  } cases[] = {{digits81, 9},
               {digits81.substr(0, 80), 0},
               {digits81 + std::string(19, '1'), 0},  // 100 characters: side 10
               {"1", 0},
               {"", 0},
               {"1234", 2},
               {std::string(36, '1'), 6},
               {std::string(64, '1'), 8}};
  for (const auto& c : cases) {
    auto s = Parse(c.content);
    if (c.side == 0) {
      EXPECT_EQ(s, nullptr) << c.content.size();
    } else {
      ASSERT_NE(s, nullptr) << c.content.size();
      EXPECT_EQ(s->CR, c.side);
      EXPECT_TRUE(s->kownedIndex.empty());
    }
  }
  // A null record, an array and a numeric content must give a null pointer, not a JSON exception.
  EXPECT_EQ(Sudoku::Parse(json()), nullptr);
  EXPECT_EQ(Sudoku::Parse(json::array()), nullptr);
  EXPECT_EQ(Sudoku::Parse(json{{"content", 1234}}), nullptr);
  EXPECT_EQ(log.Count(), 0u);  // rejected records are dropped quietly

  // Non-digits read as 0; given pieces that do not parse (an empty one too) read as 0.
  auto s = Parse("12a4", "3||5");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->numbers, (SudokuGrid{{1, 2}, {0, 4}}));
  EXPECT_EQ(s->kownedIndex, (std::vector<int>{3, 0, 5}));
  // Blanks around a number are ignored and a value too large for int reads as 0. The -2 survives,
  // so parsing does no range check and users of the list have to skip such entries themselves.
  EXPECT_EQ(Parse("1234", "x| 7 |-2|99999999999")->kownedIndex, (std::vector<int>{0, 7, -2, 0}));
}

TEST(SudokuModel, ParseRecyclesPooledObjects) {
  auto& pool = ObjectPoolManager::inst();
  // Start from an empty pool, or a leftover object could be handed out below instead of the one
  // just disposed.
  pool.CleanAllObjs<Sudoku>();
  auto a = Parse("1234", "1");
  auto chapter = std::make_shared<SudokuCp>();
  a->cp = chapter;
  a->index = 7;
  a->userData = std::make_shared<SudokuUserData>();
  // Kept for comparing addresses only; it holds no reference, so the reset below really drops this
  // test's hold on the object.
  Sudoku* raw = a.get();
  a->Dispose();
  a.reset();
  auto b = Parse("1234");
  EXPECT_EQ(b.get(), raw);  // the returned object is handed out again, cleaned
  // The local pointer still keeps the chapter alive, so an expired link here can only mean that
  // the link itself was cleared.
  EXPECT_TRUE(b->cp.expired());
  EXPECT_EQ(b->index, 0);
  EXPECT_EQ(b->userData, nullptr);
  EXPECT_TRUE(b->kownedIndex.empty());
  Sudoku onStack;
  onStack.Dispose();  // not pool-owned: nothing to hand back
  pool.ReturnPool(b);
}

TEST(SudokuModel, LoadAndShapeChecks) {
  LogCapture log;
  Sudoku s;
  s.Load(kGrid4, {0, 5});
  EXPECT_EQ(s.CR, 4);
  s.Load({{1, 2, 3}, {1, 2, 3}});
  // A refused load shows in CR alone. The old numbers stay readable in the fields, so code has to
  // look at CR before using them.
  EXPECT_EQ(s.CR, 0);
  EXPECT_EQ(s.numbers, kGrid4);  // the previous grid and givens stay
  EXPECT_EQ(s.kownedIndex, (std::vector<int>{0, 5}));
  EXPECT_EQ(log.Count("error data,行列不一致", plat::LogType::Error), 1);
  s.Load({});
  s.Load({{}});
  EXPECT_EQ(log.Count("error data", plat::LogType::Error), 2);
  // Ragged rows are refused (every row is measured), so reads never leave the grid.
  s.Load({{1, 2}, {1}});
  EXPECT_EQ(s.CR, 0);
  EXPECT_EQ(log.Count("error data,行列不一致", plat::LogType::Error), 2);
  // kGrid4 holds 1 at index 0 and 4 at (1, 1). With CR at 0 both reads give 0 instead of those
  // older values.
  EXPECT_EQ(s.GetNumberByIndex(0), 0);
  EXPECT_EQ(s.GetNumberByAxes(1, 1), 0);

  s.Load(kGrid4, {0, 5});
  EXPECT_EQ(s.GetNumberByIndex(6), 1);
  EXPECT_EQ(s.GetNumberByAxes(2, 1), 1);
  // Index 16 is one past the last cell of a 4 x 4 board and reads as 0.
  EXPECT_EQ(s.GetNumberByIndex(16), 0);
  EXPECT_EQ(s.IndexToAxes(6).x(), 2);
  EXPECT_EQ(s.IndexToAxes(6).y(), 1);
  EXPECT_EQ(s.AxesToIndex(2, 1), 6);
  // The static form takes the side as an argument: 1 * 9 + 2 = 11.
  EXPECT_EQ(SudokuExtends::AxesToIndex(IntVector2(2, 1), 9), 11);
  // (1, 1) is index 1 * 4 + 1 = 5, one of the two givens loaded above.
  EXPECT_TRUE(s.CheckXYIsKowned(1, 1));
  EXPECT_FALSE(s.CheckIndexIsKowned(1));
}

TEST(SudokuModel, TextForms) {
  LogCapture log;
  Sudoku s;
  s.Load(kGrid4, {0, 5});
  // Only givens keep their digit, the other cells are written as 0: index 0 holds 1 and index 5
  // holds 4.
  EXPECT_EQ(s.ToServiceData(), "1000040000000000");
  s.kownedIndex = {5, 99, -1};  // indices off the board are skipped
  EXPECT_EQ(s.ToServiceData(), "0000040000000000");
  Sudoku two;
  two.Load({{1, 2}, {2, 1}});
  EXPECT_EQ(two.ToString(), "[Sudoku]\n1,2\n2,1\n");
  Sudoku none;
  EXPECT_EQ(none.ToString(), "[Sudoku]");
  EXPECT_EQ(log.Count("error data", plat::LogType::Error), 1);

  EXPECT_EQ(SudokuExtends::SudokuNumbersToString(kGrid4), "1234341221434321");
  EXPECT_EQ(SudokuExtends::SudokuNumbersToString({}), "");
  EXPECT_EQ(SudokuExtends::ParseStringToSudokuNumbers("1234341221434321", 4), kGrid4);
  EXPECT_EQ(SudokuExtends::ParseStringToSudokuNumbers("12x4", 2), (SudokuGrid{{1, 2}, {0, 4}}));
  // Each pair fails for its own reason. Side -2 is the subtle one: its square is 4, the length of
  // the text, so comparing length with side * side alone would let it through.
  for (const auto& [text, cr] :
       std::vector<std::pair<std::string, int>>{{"", 9}, {"123", 2}, {"1234", 0}, {"1234", -2}})
    EXPECT_TRUE(SudokuExtends::ParseStringToSudokuNumbers(text, cr).empty()) << text << " " << cr;
  EXPECT_EQ(log.Count("数据不正确", plat::LogType::Error), 4);
}

// The broken grids mostly carry a single kind of fault, so a check that stops working shows up in
// its own case.
TEST(SudokuModel, CheckIsRight) {
  const SudokuGrid g9 = SudokuFactor::inst().Produce(9);
  // Rows and columns fine, boxes broken: a cyclic Latin square.
  SudokuGrid latin(9, std::vector<int>(9));
  // The top left box becomes 1 2 3 / 2 3 4 / 3 4 5, which repeats 2, 3 and 4.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) latin[y][x] = (x + y) % 9 + 1;
  // 6x6 with repeated values in a box but none in rows or columns.
  SudokuGrid six(6, std::vector<int>(6));
  // The first 2 x 3 box is 1 2 3 / 2 3 4. The table still expects true, which pins down that boxes
  // are not checked on side 6.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) six[y][x] = (x + y) % 6 + 1;
  SudokuGrid rowDup = kGrid4, colDup = kGrid4, outOfRange = kGrid4;
  std::swap(rowDup[0][0], rowDup[1][0]);  // columns still fine, rows repeat
  // Row 0 becomes 2 1 3 4, still without a repeat, but column 0 now reads 2 3 2 4. The swap stays
  // inside one box, so the boxes remain fine.
  std::swap(colDup[0][0], colDup[0][1]);
  // The 5 repeats nothing, so only a range check can refuse it.
  outOfRange[0][0] = 5;
  struct Case {
    const char* what;
    SudokuGrid grid;
    int cr;
    bool right;
  } cases[] = {{"4x4", kGrid4, 4, true},
               {"4x4 as 9", kGrid4, 9, false},
               {"9x9", g9, 9, true},
               {"9x9 box repeats", latin, 9, false},
               {"6x6 box repeats", six, 6, true},
               {"row repeats", rowDup, 4, false},
               {"column repeats", colDup, 4, false},
               {"value 5 on 4x4", outOfRange, 4, false},
               {"empty", {}, 0, false},
               {"ragged", {{1, 2}, {2}}, 2, false}};
  for (const auto& c : cases) EXPECT_EQ(Sudoku::CheckIsRight(c.grid, c.cr), c.right) << c.what;
  EXPECT_FALSE(Sudoku::CheckNine(latin));
  // Rows and columns pass on their own, so the refusal of this grid comes from its boxes.
  EXPECT_TRUE(Sudoku::CheckRow(latin) && Sudoku::CheckLine(latin));
}

// The count is first limited to 0..81. Each row then gets count div 9 givens, and the remainder
// may fall in any row: 40 gives 4 per row, which is 36, and 4 more anywhere.
TEST(SudokuModel, SetRandomKowned) {
  plat::Random::Seed(11);
  Sudoku s;
  s.Load(SudokuFactor::inst().Produce(9));
  struct Case {
    int count, total, perRow;
  } cases[] = {{40, 40, 4}, {100, 81, 9}, {-3, 0, 0}, {8, 8, 0}, {81, 81, 9}, {80, 80, 8}};
  for (const auto& c : cases) {
    // The same board is used for all counts, so the sizes also prove that a call replaces the
    // earlier list: 81 givens are followed by none for -3.
    s.SetRandomKowned(c.count);
    std::set<int> distinct(s.kownedIndex.begin(), s.kownedIndex.end());
    EXPECT_EQ(s.kownedIndex.size(), static_cast<size_t>(c.total)) << c.count;
    EXPECT_EQ(distinct.size(), s.kownedIndex.size()) << c.count;
    for (int row = 0; row < 9; ++row) {
      const int inRow = static_cast<int>(
          std::count_if(s.kownedIndex.begin(), s.kownedIndex.end(), [&](int i) { return i / 9 == row; }));
      EXPECT_GE(inRow, c.perRow) << c.count;
      // The bound allows for the whole remainder landing in one row: for 40 that is 4 + 4 = 8.
      EXPECT_LE(inRow, c.perRow + c.total % 9) << c.count;
    }
    // The first count div 9 * 9 entries are exactly per row, in row order.
    for (int k = 0; k < c.perRow * 9; ++k) EXPECT_EQ(s.kownedIndex[k] / 9, k / c.perRow);
  }
  Sudoku none;
  none.SetRandomKowned(10);
  EXPECT_TRUE(none.kownedIndex.empty());
}

// Puzzles numbered up to unlockIndex are open, and solving the one at unlockIndex opens the next.
// Solved means a best time in the chapter's records; the puzzles' own userData stays unset here.
TEST(SudokuModel, IsUnLock) {
  auto chapter = std::make_shared<SudokuCp>();
  std::vector<std::shared_ptr<Sudoku>> puzzles;
  for (int k = 1; k <= 5; ++k) {
    auto s = std::make_shared<Sudoku>();
    s->index = k;
    s->cp = chapter;
    puzzles.push_back(s);
  }
  EXPECT_FALSE(puzzles[0]->IsUnLock());  // no progress record yet
  chapter->userData = std::make_shared<SudokuCpUserData>();
  chapter->userData->unlockIndex = 3;
  auto open = [&] {
    std::vector<bool> v;
    for (auto& s : puzzles) v.push_back(s->IsUnLock());
    return v;
  };
  EXPECT_EQ(open(), (std::vector<bool>{true, true, true, false, false}));
  auto third = std::make_shared<SudokuUserData>();
  third->index = 3;
  chapter->userData->sudokus[3] = third;
  EXPECT_EQ(open(), (std::vector<bool>{true, true, true, false, false}));  // played, not solved
  // The chapter's map shares this record, so the change takes effect without storing it again.
  third->bestTime = 42;
  EXPECT_EQ(open(), (std::vector<bool>{true, true, true, true, false}));
  // A negative unlockIndex closes the whole chapter, even though puzzle 3 has a best time.
  chapter->userData->unlockIndex = -1;
  EXPECT_EQ(open(), (std::vector<bool>{false, false, false, false, false}));
  Sudoku loose;  // endless, daily and custom puzzles have no chapter
  loose.index = 1;
  EXPECT_FALSE(loose.IsUnLock());
}

TEST(SudokuModel, CellBoxesAgreeWithBoxTables) {
  auto box = [](GridType t, int x, int y) {
    SudokuElement e;
    e.gType = t;
    e.x = x;
    e.y = y;
    return e.currentGrid();
  };
  // Boxes are numbered row by row: 4 / 3 * 3 + 5 / 3 = 4. The side 6 case below uses 4 / 2 * 2 + 5
  // / 3 = 5.
  EXPECT_EQ(box(GridType::Nine, 5, 4), 4);
  EXPECT_EQ(box(GridType::Six, 5, 4), 5);
  EXPECT_EQ(box(GridType::Four, 3, 2), 3);
  EXPECT_EQ(box(GridType::Three, 2, 2), 0);
  // Side-6 boxes are 2 rows x 3 columns: (2, 1) lies in box 0 and (3, 2) in box 3 (3-row x 2-column boxes
  // would put them in 1 and 1).
  EXPECT_EQ(box(GridType::Six, 2, 1), 0);
  EXPECT_EQ(box(GridType::Six, 3, 2), 3);
  LogCapture log;
  auto& ext = SudokuMgrExt::inst();
  ext.init();
  // Three sources must agree for each cell: the element's own arithmetic, the manager's lookup and
  // the manager's cell lists. Changing the box shape in one of them alone fails here.
  for (int cr : {4, 6, 9}) {
    const GridType t = SudokuElement::GridTypeOfSide(cr);
    const auto& table = cr == 4 ? ext.grid4_4 : cr == 6 ? ext.grid6_6 : ext.grid9;
    for (int i = 0; i < cr * cr; ++i) {
      const int x = i % cr, y = i / cr, b = box(t, x, y);
      EXPECT_EQ(b, ext.GetGrid(cr, x, y)) << cr << " " << i;
      EXPECT_NE(std::find(table[b].begin(), table[b].end(), i), table[b].end()) << cr << " " << i;
    }
  }
  // A side without a type of its own falls back to Nine.
  EXPECT_EQ(SudokuElement::GridTypeOfSide(7), GridType::Nine);
  EXPECT_EQ(SudokuElement::GridTypeOfSide(2), GridType::Two);
}

TEST(SudokuModel, Comparison) {
  SudokuElement e;
  e.num = 4;
  e.Comparison(4);  // no callbacks set: nothing happens
  int ok = 0, fail = 0;
  // Adding the element's number rather than 1 shows both that the callback ran once and that it
  // was given this element.
  e.OnSetSuccess = [&](SudokuElement& el) { ok += el.num; };
  e.OnSetFail = [&](SudokuElement&) { ++fail; };
  e.Comparison(4);
  e.Comparison(3);
  EXPECT_EQ(ok, 4);
  EXPECT_EQ(fail, 1);
}
