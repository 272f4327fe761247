// Generator validity per side, box numbers and the completed regions flashed after an entry.
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/engine/SudokuMgrExt.h"
#include "tests/support/LogCapture.h"

namespace {

// Rows, columns and (when the side has them) boxes hold 1..n once.
bool ValidGrid(const SudokuGrid& g, int n, bool boxes) {
  if (static_cast<int>(g.size()) != n) return false;
  int bh, bw;
  SudokuCounter::BoxShape(n, bh, bw);
  // Comparing whole sets catches both faults at once: a repeated value leaves a set short of n
  // members, and a value outside 1..n makes it differ from this one.
  std::set<int> want;
  for (int v = 1; v <= n; ++v) want.insert(v);
  for (int i = 0; i < n; ++i) {
    std::set<int> row, col;
    if (static_cast<int>(g[i].size()) != n) return false;
    for (int j = 0; j < n; ++j) row.insert(g[i][j]), col.insert(g[j][i]);
    if (row != want || col != want) return false;
  }
  // A zero box height from BoxShape marks a side without boxes, so the check ends at rows and
  // columns; it also keeps the loop below from stepping by zero.
  if (boxes && bh)
    for (int r0 = 0; r0 < n; r0 += bh)
      for (int c0 = 0; c0 < n; c0 += bw) {
        std::set<int> box;
        for (int r = r0; r < r0 + bh; ++r)
          for (int c = c0; c < c0 + bw; ++c) box.insert(g[r][c]);
        if (box != want) return false;
      }
  return true;
}

// The least a game must offer GetFlashGroup: a side and its elements in index order. Cells listed
// in empty become Unkowned, all others Kowned.
struct FakeGame {
  int CR = 0;
  std::vector<std::shared_ptr<SudokuElement>> elements;
  FakeGame(int cr, const std::vector<int>& empty) : CR(cr) {
    for (int i = 0; i < cr * cr; ++i) {
      auto e = std::make_shared<SudokuElement>();
      e->index = i;
      e->type = std::find(empty.begin(), empty.end(), i) == empty.end() ? EleType::Kowned : EleType::Unkowned;
      elements.push_back(e);
    }
  }
};

}  // namespace

TEST(SudokuFactor, ProducesValidGridsPerSide) {
  LogCapture log;
  plat::Random::Seed(3);
  auto& f = SudokuFactor::inst();
  for (int round = 0; round < 20; ++round) {
    EXPECT_TRUE(ValidGrid(f.Produce(9), 9, true));
    EXPECT_TRUE(ValidGrid(f.Produce(6), 6, true));  // 2 rows x 3 columns
    EXPECT_TRUE(ValidGrid(f.Produce(4), 4, true));
  }
  // Sides out of range are pulled to the nearest accepted one: 12 gives a 9x9 grid and 1 gives a
  // 2x2 grid.
  EXPECT_TRUE(ValidGrid(f.Produce(12), 9, true));
  EXPECT_TRUE(ValidGrid(f.Produce(1), 2, false));
  EXPECT_TRUE(ValidGrid(f.Produce(5), 5, false));
  EXPECT_TRUE(ValidGrid(f.Produce(8), 8, false));
  plat::Random::Seed(99);
  const SudokuGrid a = f.Produce(9);
  plat::Random::Seed(99);
  EXPECT_EQ(f.Produce(9), a);  // same seed, same grid
}

TEST(SudokuFactor, GenerateNumDrawsEachValueOnce) {
  auto& f = SudokuFactor::inst();
  // The draw takes its range from curCR, so it must be set first; once the six values are used up,
  // a seventh draw gives 0.
  f.curCR = 6;
  std::set<int> seen;
  for (int t = 0; t < 6; ++t) seen.insert(f.generateNum(t));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(f.generateNum(6), 0);
}

TEST(SudokuMgrExt, BoxNumbersAndTables) {
  LogCapture log;
  auto& ext = SudokuMgrExt::inst();
  // The column comes before the row: column 4, row 3 on side 6 lies in box 3 / 2 * 2 + 4 / 3 = 3,
  // while the reverse reading would give 5.
  EXPECT_EQ(ext.GetGrid(6, 4, 3), 3);
  EXPECT_EQ(ext.GetGrid(9, 4, 4), 4);
  EXPECT_EQ(ext.GetGrid(4, 1, 2), 2);
  EXPECT_EQ(ext.GetGrid(3, 2, 2), 0);
  EXPECT_EQ(ext.GetGrid(7, 0, 0), -1);
  EXPECT_EQ(log.Count("todo", plat::LogType::Error), 1);
  ext.init();
  // A second init must leave the tables as they were; appending again would make the lists below
  // too long.
  ext.init();
  EXPECT_EQ(ext.grid6_6[1], (std::vector<int>{3, 4, 5, 9, 10, 11}));
  EXPECT_EQ(ext.grid9[4], (std::vector<int>{30, 31, 32, 39, 40, 41, 48, 49, 50}));
  EXPECT_EQ(ext.grid4_4[3], (std::vector<int>{10, 11, 14, 15}));
}

TEST(SudokuMgrExt, FlashGroupsRunOutward) {
  LogCapture log;
  auto& ext = SudokuMgrExt::inst();
  // Row 4 complete; column 4 and box 4 still open elsewhere.
  FakeGame rowOnly(9, {4, 30});
  // Cell 40 is row 4, column 4. Cell 4 keeps its column open and cell 30 its box, so only the two
  // row arms are filled, nearest cell first.
  SudokuFlashGroup* g = ext.GetFlashGroup(&rowOnly, 40);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->left, (std::vector<int>{39, 38, 37, 36}));
  EXPECT_EQ(g->right, (std::vector<int>{41, 42, 43, 44}));
  EXPECT_TRUE(g->top.empty() && g->bottom.empty() && g->grid.empty());

  FakeGame all(9, {});
  g = ext.GetFlashGroup(&all, 40);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->top, (std::vector<int>{31, 22, 13, 4}));
  EXPECT_EQ(g->bottom, (std::vector<int>{49, 58, 67, 76}));
  // Unlike the arms, the box list includes the entered cell itself.
  EXPECT_EQ(g->grid, ext.grid9[4]);

  // A 6x6 box completed by cell 9 (column 3, row 1): box 1, 2 rows x 3 columns.
  FakeGame six(6, {6, 15, 21, 0});
  g = ext.GetFlashGroup(&six, 9);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->grid, (std::vector<int>{3, 4, 5, 9, 10, 11}));
  // Cell 6 keeps row 1 open, and cells 15 and 21 keep column 3 open.
  EXPECT_TRUE(g->left.empty() && g->top.empty());

  // One open cell for each region of cell 40: 36 in the row, 4 in the column, 30 in the box.
  FakeGame none(9, {36, 4, 30});
  EXPECT_EQ(ext.GetFlashGroup(&none, 40), nullptr);
  // The full board is used so that only the index can be the reason for null.
  EXPECT_EQ(ext.GetFlashGroup(&all, -1), nullptr);
  EXPECT_EQ(ext.GetFlashGroup(&all, 81), nullptr);
  // The cast gives the template a game type to deduce, which a bare nullptr lacks.
  EXPECT_EQ(ext.GetFlashGroup(static_cast<const FakeGame*>(nullptr), 3), nullptr);
  EXPECT_TRUE(ext.group.left.empty());

  // Elements held by value work the same.
  struct ValueGame {
    int CR = 4;
    std::vector<SudokuElement> elements = std::vector<SudokuElement>(16);
  } small;
  for (auto& e : small.elements) e.type = EleType::Kowned;
  // Cell 15 shares no row, column or box with cell 0, so all three regions of cell 0 still count
  // as complete.
  small.elements[15].type = EleType::Unkowned;
  g = ext.GetFlashGroup(&small, 0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->right, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g->bottom, (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(g->grid, (std::vector<int>{0, 1, 4, 5}));
}

// Every side the generator accepts, boxes checked where the side has them (4, 6, 9).
TEST(SudokuFactor, EverySideFromTwoToNine) {
  LogCapture log;
  plat::Random::Seed(17);
  auto& f = SudokuFactor::inst();
  for (int n = 2; n <= 9; ++n)
    for (int round = 0; round < 10; ++round) EXPECT_TRUE(ValidGrid(f.Produce(n), n, true)) << "side " << n;
}
