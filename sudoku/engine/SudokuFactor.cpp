/*
 * Fills a grid cell by cell with random draws, keeping a value when it clashes with nothing placed
 * so far. Produce sets the side and the box flags first, because the draw and the checks read them
 * from members. Finished rows are not reopened: if they leave a row no filling, errorTime runs out
 * and a new grid is begun.
 */
#include "sudoku/engine/SudokuFactor.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/Random.h"

std::array<int, 9> SudokuFactor::numSource{};

int SudokuFactor::generateNum(int time) {
  const int n = curCR;
  if (time == 0)
    for (int i = 0; i < n; ++i) numSource[i] = i + 1;
  if (time >= n) return 0;
  // Drawn values gather at the end of the array, so none repeats until time is 0 again: with n = 9
  // and time = 2, slots 7 and 8 are used up.
  const int last = n - time - 1;
  const int k = plat::Random::Range(0, n - time);
  std::swap(numSource[k], numSource[last]);
  return numSource[last];
}

bool SudokuFactor::checkRow(int row, int col) const {
  const int v = numbers[row][col];
  for (int c = 0; c < col; ++c)
    if (numbers[row][c] == v) return false;
  return true;
}

bool SudokuFactor::checkLine(int col, int row) const {
  const int v = numbers[row][col];
  for (int r = 0; r < row; ++r)
    if (numbers[r][col] == v) return false;
  return true;
}

bool SudokuFactor::checkNine(int row, int col) const {
  int h, w;  // box height and width
  if (isStandard) {
    h = 3, w = 3;
  } else if (isStandard6) {
    h = 2, w = 3;
  } else if (isStandard4) {
    h = 2, w = 2;
  } else {
    return true;
  }
  const int v = numbers[row][col];
  const int r0 = h * (row / h), c0 = w * (col / w);
  // Cells in the same row or column are skipped because checkRow and checkLine cover them.
  for (int r = r0; r < r0 + h; ++r)
    for (int c = c0; c < c0 + w; ++c)
      if (r != row && c != col && numbers[r][c] == v) return false;
  return true;
}

bool SudokuFactor::isCorret(int row, int col) const {
  return checkRow(row, col) && checkLine(col, row) && checkNine(row, col);
}

SudokuGrid SudokuFactor::Produce(int cr) {
  const int n = std::clamp(cr, 2, 9);
  while (true) {
    errorTime = 0;
    numbers.assign(n, std::vector<int>(n, 0));
    isStandard = n == 9;
    isStandard4 = n == 4;
    isStandard6 = n == 6;
    curCR = n;
    int row = 0, col = 0, time = 0;
    while (errorTime <= maxTime) {
      const int v = generateNum(time);
      numbers[row][col] = v;
      if (v != 0) {
        if (isCorret(row, col)) {
          time = 0;
          if (++col == n) {
            col = 0;
            if (++row == n) return numbers;
          }
        } else {
          ++time;
        }
      } else {
        // Dead end: unwind this row one cell at a time (time stays exhausted), then draw the row afresh.
        ++errorTime;
        // The next passes write 0 over each earlier cell of the row; a dead end at column 5 adds 6
        // to errorTime.
        if (col == 0)
          time = 0;
        else
          --col;
      }
    }
    plat::Debug::LogError("超过最大次数");
  }
}
