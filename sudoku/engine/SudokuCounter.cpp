#include "sudoku/engine/SudokuCounter.h"

#include <bit>
#include <cstdint>

namespace {

struct Board {
  int n = 0, bh = 0, bw = 0;
  uint16_t row[9] = {}, col[9] = {}, box[9] = {};
  uint8_t v[81] = {};
  int BoxOf(int r, int c) const { return bh ? (r / bh) * (n / bw) + c / bw : 0; }
  uint16_t Cand(int i) const {
    const int r = i / n, c = i % n;
    uint16_t used = row[r] | col[c] | (bh ? box[BoxOf(r, c)] : 0);
    return static_cast<uint16_t>(((1u << n) - 1) & ~used);
  }
  void Set(int i, int val) {
    const int r = i / n, c = i % n;
    const uint16_t b = static_cast<uint16_t>(1u << (val - 1));
    v[i] = static_cast<uint8_t>(val);
    row[r] |= b;
    col[c] |= b;
    if (bh) box[BoxOf(r, c)] |= b;
  }
  void Unset(int i) {
    const int r = i / n, c = i % n;
    const uint16_t b = static_cast<uint16_t>(~(1u << (v[i] - 1)));
    row[r] &= b;
    col[c] &= b;
    if (bh) box[BoxOf(r, c)] &= b;
    v[i] = 0;
  }
};

bool Init(Board& b, const std::vector<int>& cells, int cr) {
  if (cr < 2 || cr > 9 || static_cast<int>(cells.size()) != cr * cr) return false;
  b.n = cr;
  SudokuCounter::BoxShape(cr, b.bh, b.bw);
  for (int i = 0; i < cr * cr; ++i) {
    const int val = cells[i];
    if (val < 0 || val > cr) return false;
    if (val == 0) continue;
    if (!(b.Cand(i) & (1u << (val - 1)))) return false;  // clashing givens
    b.Set(i, val);
  }
  return true;
}

// Depth-first search on the cell with the fewest candidates.
void Search(Board& b, int limit, int& found, std::vector<int>* first) {
  const int cells = b.n * b.n;
  int best = -1, bestCount = 99;
  uint16_t bestMask = 0;
  for (int i = 0; i < cells; ++i) {
    if (b.v[i]) continue;
    const uint16_t m = b.Cand(i);
    const int k = std::popcount(m);
    if (k < bestCount) {
      best = i, bestCount = k, bestMask = m;
      if (k <= 1) break;
    }
  }
  if (best < 0) {
    if (found == 0 && first) first->assign(b.v, b.v + cells);
    ++found;
    return;
  }
  while (bestMask && found < limit) {
    const int val = std::countr_zero(bestMask) + 1;
    bestMask &= static_cast<uint16_t>(bestMask - 1);
    b.Set(best, val);
    Search(b, limit, found, first);
    b.Unset(best);
  }
}

}  // namespace

void SudokuCounter::BoxShape(int cr, int& h, int& w) {
  switch (cr) {
    case 9: h = 3, w = 3; break;
    case 6: h = 2, w = 3; break;
    case 4: h = 2, w = 2; break;
    default: h = 0, w = 0; break;
  }
}

int SudokuCounter::CountSolutions(const std::vector<int>& cells, int cr, int limit) {
  Board b;
  if (limit <= 0 || !Init(b, cells, cr)) return 0;
  int found = 0;
  Search(b, limit, found, nullptr);
  return found;
}

bool SudokuCounter::Solve(const std::vector<int>& cells, int cr, std::vector<int>& solution) {
  Board b;
  if (!Init(b, cells, cr)) return false;
  int found = 0;
  Search(b, 1, found, &solution);
  return found > 0;
}
