// Box tables of the 4x4, 6x6 and 9x9 boards, and which row, column and box a correct entry has completed.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "sudoku/engine/SudokuElement.h"
#include "utils/SingerObject.h"

// Cells to flash after an entry; row and column lists start next to the filled cell and run outward.
class SudokuFlashGroup {
 public:
  std::vector<int> left;
  std::vector<int> right;
  std::vector<int> top;
  std::vector<int> bottom;
  std::vector<int> grid;  // the completed box in table order, the filled cell included
  void Clear();
};

class SudokuMgrExt : public SingerObject<SudokuMgrExt> {
 public:
  std::vector<std::vector<int>> grid9;    // 9 boxes of 9 cells
  std::vector<std::vector<int>> grid4_4;  // 4 boxes of 4 cells
  std::vector<std::vector<int>> grid6_6;  // 6 boxes (2 rows x 3 columns) of 6 cells
  SudokuFlashGroup group;                 // the one result object, reused by every call

  void init();

  // Box number of column x, row y on a board of side cr; -1 (with the error line "todo") for sides
  // without a box table.
  int GetGrid(int cr, int x, int y);

  // After cell index of a game has been filled correctly: the cells to flash, or null when no row, column
  // or box was completed. The pointer is to group, valid until the next call. Works with any game record
  // that has CR and elements (SudokuElement or pointers to it, element k being cell k).
  template <typename GameData>
  SudokuFlashGroup* GetFlashGroup(const GameData* gameData, int index) {
    if (!gameData) {
      init();
      group.Clear();
      return nullptr;
    }
    const auto& els = gameData->elements;
    return GetFlashGroup(gameData->CR, index, [&els](int k) {
      return k >= 0 && k < static_cast<int>(els.size()) && IsShown(els[static_cast<size_t>(k)]);
    });
  }

  // The same over a side and a "cell k shows its number" test.
  SudokuFlashGroup* GetFlashGroup(int cr, int index, const std::function<bool(int)>& isShown);

 private:
  static bool IsShown(const SudokuElement& e) { return e.type == EleType::Kowned; }
  template <typename P>
  static bool IsShown(const P& p) {
    return p != nullptr && p->type == EleType::Kowned;
  }
  bool sixLogged_ = false;
};
