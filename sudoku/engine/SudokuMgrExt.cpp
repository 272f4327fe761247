/*
 * Works out which cells to flash when an entry completes its row, column or box. init builds the
 * box tables, GetGrid picks the box of a cell, and GetFlashGroup tests the three units and writes
 * the result into the shared group, so a later call overwrites an earlier result.
 */
#include "sudoku/engine/SudokuMgrExt.h"

#include "platform/Log.h"

void SudokuFlashGroup::Clear() {
  left.clear();
  right.clear();
  top.clear();
  bottom.clear();
  grid.clear();
}

void SudokuMgrExt::init() {
  group = SudokuFlashGroup();
  if (grid9.empty()) {
    for (int b = 0; b < 9; ++b) {
      std::vector<int> box;
      // Top left cell of box b: box 5 starts at 27 * 1 + 3 * 2 = 33, which is row 3, column 6.
      const int start = 27 * (b / 3) + 3 * (b % 3);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) box.push_back(start + 9 * r + c);
      grid9.push_back(box);
    }
  }
  if (grid4_4.empty()) {
    for (int b = 0; b < 4; ++b) {
      std::vector<int> box;
      const int start = 8 * (b / 2) + 2 * (b % 2);
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) box.push_back(start + 4 * r + c);
      grid4_4.push_back(box);
    }
  }
  if (grid6_6.empty()) {
    for (int b = 0; b < 6; ++b) {
      std::vector<int> box;
      // Boxes are two rows high, so box 3 starts at 12 + 3 = 15 and holds 15, 16, 17, 21, 22, 23.
      const int start = 12 * (b / 2) + 3 * (b % 2);
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) box.push_back(start + 6 * r + c);
      grid6_6.push_back(box);
    }
    if (!sixLogged_) {
      sixLogged_ = true;
      plat::Debug::LogError("待验证");
    }
  }
}

// The numbering must match the table order in init: on side 6, x = 4 and y = 3 give 2 + 1 = 3, the
// box holding cell 22.
int SudokuMgrExt::GetGrid(int cr, int x, int y) {
  switch (cr) {
    case 2:
    case 3: return 0;
    case 4: return 2 * (y > 1 ? 1 : 0) + (x > 1 ? 1 : 0);
    case 6: return (y < 2 ? 0 : y < 4 ? 2 : 4) + (x > 2 ? 1 : 0);
    case 9: return (x < 3 ? 0 : x < 6 ? 1 : 2) + (y < 3 ? 0 : y < 6 ? 3 : 6);
    default: plat::Debug::LogError("todo"); return -1;
  }
}

SudokuFlashGroup* SudokuMgrExt::GetFlashGroup(int cr, int index, const std::function<bool(int)>& isShown) {
  init();
  group.Clear();
  if (index < 0 || cr <= 0 || index >= cr * cr) return nullptr;
  const int x = index % cr, y = index / cr;

  bool rowDone = true, colDone = true;
  // The filled cell is tested too, so it must already count as shown before the call.
  for (int i = 0; i < cr; ++i) {
    if (!isShown(y * cr + i)) rowDone = false;
    if (!isShown(i * cr + x)) colDone = false;
  }
  const std::vector<int>* box = nullptr;
  const int b = GetGrid(cr, x, y);
  if (b != -1) {
    // Sides 2 and 3 get box number 0 but have no table, so only their rows and columns can
    // complete.
    const std::vector<std::vector<int>>* table = cr == 4 ? &grid4_4 : cr == 6 ? &grid6_6 : cr == 9 ? &grid9 : nullptr;
    if (table && b < static_cast<int>(table->size())) box = &(*table)[b];
  }
  bool boxDone = box != nullptr;
  if (box)
    for (int k : *box)
      if (!isShown(k)) boxDone = false;
  if (!rowDone && !colDone && !boxDone) return nullptr;

  if (rowDone)
    for (int i = 0; i < cr; ++i) {
      const int k = y * cr + i;
      // Inserting at the front reverses the order: for cell 12 on side 9, left becomes 11, 10, 9.
      if (k < index) group.left.insert(group.left.begin(), k);
      if (k > index) group.right.push_back(k);
    }
  if (colDone)
    for (int i = 0; i < cr; ++i) {
      const int k = i * cr + x;
      if (k < index) group.top.insert(group.top.begin(), k);
      if (k > index) group.bottom.push_back(k);
    }
  if (boxDone) group.grid = *box;
  return &group;
}
