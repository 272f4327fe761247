/*
 * Finds a cell's box by integer division of its row and column, so x = 4, y = 7 on side 9 gives 3
 * * 2 + 1 = 7, and passes a compared number to the success or failure callback.
 */
#include "sudoku/engine/SudokuElement.h"

int SudokuElement::currentGrid() const {
  switch (gType) {
    case GridType::Nine: return 3 * (y / 3) + x / 3;
    case GridType::Six: return 2 * (y / 2) + x / 3;
    case GridType::Four: return 2 * (y / 2) + x / 2;
    case GridType::Three:
    case GridType::Two: return 0;
  }
  return 0;
}

void SudokuElement::Comparison(int n) {
  if (n == num) {
    if (OnSetSuccess) OnSetSuccess(*this);
  } else {
    if (OnSetFail) OnSetFail(*this);
  }
}

GridType SudokuElement::GridTypeOfSide(int cr) {
  switch (cr) {
    case 6: return GridType::Six;
    case 4: return GridType::Four;
    case 3: return GridType::Three;
    case 2: return GridType::Two;
    default: return GridType::Nine;
  }
}
