#include "sudoku/engine/SudokuCounter.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "platform/Random.h"

// The board is kept per value: p[d] is the set of cells (one bit per cell, up to 81) that may still hold
// d + 1, placed cells included, so a unit's cells for a value are one AND away. Candidate counts per cell
// come from bit-sliced sums over the value sets, which finds naked singles, dead cells and two-candidate
// cells for all cells at once.
namespace {

using Mask = unsigned __int128;

inline Mask Bit(int i) { return static_cast<Mask>(1) << i; }
inline bool OneBit(Mask m) { return !(m & (m - 1)); }
inline int Low(Mask m) {
  const uint64_t lo = static_cast<uint64_t>(m);
  return lo ? std::countr_zero(lo) : 64 + std::countr_zero(static_cast<uint64_t>(m >> 64));
}

template <int N>
struct Tables {
  static constexpr int kCells = N * N;
  int units = 0;
  Mask unit[3 * N] = {};
  Mask peers[kCells] = {};
  uint32_t unitsOf[kCells] = {};  // bit u: the cell is in unit u
  // Box-line pairs that meet: the box, the line, and each one's cells outside the other.
  int pairs = 0;
  Mask pairBox[6 * N] = {}, pairLine[6 * N] = {}, lineOnly[6 * N] = {}, boxOnly[6 * N] = {};
  Tables() {
    int bh, bw;
    SudokuCounter::BoxShape(N, bh, bw);
    units = bh ? 3 * N : 2 * N;
    for (int i = 0; i < kCells; ++i) {
      const int r = i / N, c = i % N;
      unit[r] |= Bit(i);
      unit[N + c] |= Bit(i);
      if (bh) unit[2 * N + (r / bh) * (N / bw) + c / bw] |= Bit(i);
    }
    for (int i = 0; i < kCells; ++i) {
      for (int u = 0; u < units; ++u)
        if (unit[u] & Bit(i)) peers[i] |= unit[u], unitsOf[i] |= 1u << u;
      peers[i] &= ~Bit(i);
    }
    if (bh)
      for (int bx = 2 * N; bx < 3 * N; ++bx)
        for (int l = 0; l < 2 * N; ++l)
          if (unit[bx] & unit[l]) {
            pairBox[pairs] = unit[bx], pairLine[pairs] = unit[l];
            lineOnly[pairs] = unit[l] & ~unit[bx], boxOnly[pairs] = unit[bx] & ~unit[l];
            ++pairs;
          }
  }
};

template <int N>
const Tables<N>& TablesOf() {
  static const Tables<N> t;
  return t;
}

template <int N>
struct Board {
  Mask p[N];
  Mask open;
  Mask lost[N];  // cells that left p[d] since its units were last checked for hidden singles
  unsigned dirty;  // bit d: p[d] changed since the last box-line check
};

template <int N>
class Search {
 public:
  Search(int limit, std::vector<int>* first, bool shuffle)
      : t_(TablesOf<N>()), limit_(limit), first_(first), shuffle_(shuffle) {}
  int found = 0;

  // Givens into a fresh board; false when two givens clash or a value is out of range.
  bool Load(const std::vector<int>* cells, Board<N>& b) const {
    const Mask all = (Bit(N * N - 1) << 1) - 1;
    for (int d = 0; d < N; ++d) b.p[d] = b.lost[d] = all;
    b.open = all;
    b.dirty = (1u << N) - 1;
    if (!cells) return true;
    for (int i = 0; i < N * N; ++i) {
      const int v = (*cells)[i];
      if (v < 0 || v > N) return false;
      if (v == 0) continue;
      if (!(b.p[v - 1] & Bit(i))) return false;
      Place(b, i, v - 1);
    }
    return true;
  }

  void Place(Board<N>& b, int c, int d) const {
    const Mask bit = Bit(c);
    b.open &= ~bit;
    for (int e = 0; e < N; ++e)
      if (e != d && (b.p[e] & bit)) {
        b.lost[e] |= bit;
        b.p[e] &= ~bit;
        b.dirty |= 1u << e;
      }
    b.lost[d] |= b.p[d] & t_.peers[c];
    b.dirty |= 1u << d;
    b.p[d] &= ~t_.peers[c];
  }

  // Naked singles (all at once), then hidden singles per value and unit, until neither places anything;
  // false on a dead end.
  bool Propagate(Board<N>& b) const {
    for (;;) {
      Mask once = 0, twice = 0;
      for (int d = 0; d < N; ++d) {
        twice |= once & b.p[d];
        once |= b.p[d];
      }
      if (b.open & ~once) return false;
      Mask singles = b.open & ~twice;
      if (singles) {
        do {
          const int c = Low(singles);
          singles &= singles - 1;
          const Mask bit = Bit(c);
          int d = 0;
          while (d < N && !(b.p[d] & bit)) ++d;
          if (d == N) return false;  // an earlier single of this round took its last value
          Place(b, c, d);
        } while (singles);
        continue;
      }
      // Only units that lost a cell for the value can have gained a hidden single or lost the value.
      bool placed = false;
      for (int d = 0; d < N; ++d) {
        Mask lost = b.lost[d];
        if (!lost) continue;
        b.lost[d] = 0;
        uint32_t units = 0;
        for (; lost; lost &= lost - 1) units |= t_.unitsOf[Low(lost)];
        for (; units; units &= units - 1) {
          const Mask x = b.p[d] & t_.unit[std::countr_zero(units)];
          if (!x) return false;
          if (OneBit(x) && (x & b.open)) {
            Place(b, Low(x), d);
            placed = true;
          }
        }
      }
      if (placed) continue;
      if (!Locked(b)) return true;
    }
  }

  // Pointing and claiming: a value confined to where a box meets a line leaves the rest of the other.
  bool Locked(Board<N>& b) const {
    bool any = false;
    for (unsigned ds = b.dirty; ds; ds &= ds - 1) {
      const int d = std::countr_zero(ds);
      Mask p = b.p[d];
      if (!(p & b.open)) continue;
      const Mask before = p;
      for (int k = 0; k < t_.pairs; ++k) {
        // Only with a candidate in the meeting cells: otherwise the board is already dead and this could
        // take a placed value away.
        if (!(p & t_.pairBox[k] & t_.pairLine[k])) continue;
        const Mask bo = p & t_.boxOnly[k], lo = p & t_.lineOnly[k];
        if (!bo && lo) p &= ~t_.lineOnly[k];
        else if (!lo && bo) p &= ~t_.boxOnly[k];
      }
      if (p != before) {
        b.lost[d] |= before & ~p;
        b.p[d] = p;
        any = true;
      }
    }
    b.dirty = 0;
    return any;
  }

  void Run(Board<N>& b) {
    if (!Propagate(b)) return;
    if (!b.open) {
      if (found == 0 && first_) Record(b);
      ++found;
      return;
    }
    // Branch on a cell with the fewest candidates: two when there is one (the usual case).
    Mask once = 0, twice = 0, thrice = 0;
    for (int d = 0; d < N; ++d) {
      thrice |= twice & b.p[d];
      twice |= once & b.p[d];
      once |= b.p[d];
    }
    const Mask two = b.open & ~thrice;
    int cell = -1;
    if (two) {
      cell = Low(two);
    } else {
      int best = N + 1;
      for (Mask m = b.open; m; m &= m - 1) {
        const int c = Low(m);
        int k = 0;
        for (int d = 0; d < N; ++d) k += static_cast<int>((b.p[d] >> c) & 1);
        if (k < best) best = k, cell = c;
      }
    }
    unsigned values = 0;
    for (int d = 0; d < N; ++d)
      if (b.p[d] & Bit(cell)) values |= 1u << d;
    while (values && found < limit_) {
      int d = std::countr_zero(values);
      if (shuffle_) {
        int k = plat::Random::Range(0, std::popcount(values));
        unsigned m = values;
        while (k--) m &= m - 1;
        d = std::countr_zero(m);
      }
      values &= ~(1u << d);
      Board<N> next = b;
      Place(next, cell, d);
      Run(next);
    }
  }

 private:
  void Record(const Board<N>& b) {
    first_->assign(N * N, 0);
    for (int d = 0; d < N; ++d)
      for (Mask m = b.p[d]; m; m &= m - 1) (*first_)[Low(m)] = d + 1;
  }

  const Tables<N>& t_;
  int limit_;
  std::vector<int>* first_;
  bool shuffle_;
};

// Solutions up to limit; exclude (cell, value) forbids one value in one empty cell first.
template <int N>
int CountN(const std::vector<int>* cells, int limit, std::vector<int>* first, bool shuffle, int excludeCell,
           int excludeValue) {
  Search<N> s(limit, first, shuffle);
  Board<N> b;
  if (!s.Load(cells, b)) return 0;
  if (excludeCell >= 0) {
    b.p[excludeValue - 1] &= ~Bit(excludeCell);
    b.lost[excludeValue - 1] |= Bit(excludeCell);
    b.dirty |= 1u << (excludeValue - 1);
  }
  s.Run(b);
  return s.found;
}

int Count(const std::vector<int>* cells, int cr, int limit, std::vector<int>* first, bool shuffle = false,
          int excludeCell = -1, int excludeValue = 0) {
  if (limit <= 0 || cr < 2 || cr > 9) return 0;
  if (cells && static_cast<int>(cells->size()) != cr * cr) return 0;
  switch (cr) {
    case 2: return CountN<2>(cells, limit, first, shuffle, excludeCell, excludeValue);
    case 3: return CountN<3>(cells, limit, first, shuffle, excludeCell, excludeValue);
    case 4: return CountN<4>(cells, limit, first, shuffle, excludeCell, excludeValue);
    case 5: return CountN<5>(cells, limit, first, shuffle, excludeCell, excludeValue);
    case 6: return CountN<6>(cells, limit, first, shuffle, excludeCell, excludeValue);
    case 7: return CountN<7>(cells, limit, first, shuffle, excludeCell, excludeValue);
    case 8: return CountN<8>(cells, limit, first, shuffle, excludeCell, excludeValue);
    default: return CountN<9>(cells, limit, first, shuffle, excludeCell, excludeValue);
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
  return Count(&cells, cr, limit, nullptr);
}

int SudokuCounter::CountSolutions(const std::vector<int>& cells, int cr, int limit, std::vector<int>& first) {
  return Count(&cells, cr, limit, &first);
}

bool SudokuCounter::Solve(const std::vector<int>& cells, int cr, std::vector<int>& solution) {
  return Count(&cells, cr, 1, &solution) > 0;
}

bool SudokuCounter::SolvableWithout(const std::vector<int>& cells, int cr, int cell, int value) {
  if (cr < 2 || cr > 9 || static_cast<int>(cells.size()) != cr * cr || cell < 0 || cell >= cr * cr) return false;
  if (value < 1 || value > cr) return CountSolutions(cells, cr, 1) > 0;
  if (cells[cell] != 0) return cells[cell] != value && CountSolutions(cells, cr, 1) > 0;
  return Count(&cells, cr, 1, nullptr, false, cell, value) > 0;
}

std::vector<int> SudokuCounter::RandomGrid(int cr) {
  std::vector<int> grid;
  if (cr < 2 || cr > 9) return grid;
  // Random values first where they cannot clash (the diagonal boxes of square-box sides, else the first
  // row): an empty board is the search's slowest case. The shuffled search then completes the grid.
  int bh, bw;
  BoxShape(cr, bh, bw);
  for (;;) {
    std::vector<int> cells(cr * cr, 0);
    auto fill = [&](int r0, int c0, int h, int w) {
      std::vector<int> vals(cr);
      for (int i = 0; i < cr; ++i) vals[i] = i + 1;
      for (int i = cr - 1; i > 0; --i) std::swap(vals[i], vals[plat::Random::Range(0, i + 1)]);
      int k = 0;
      for (int r = r0; r < r0 + h; ++r)
        for (int c = c0; c < c0 + w; ++c) cells[r * cr + c] = vals[k++];
    };
    if (bh && bh == bw) {
      for (int k = 0; k < cr / bh; ++k) fill(k * bh, k * bw, bh, bw);
    } else {
      fill(0, 0, 1, cr);
    }
    if (Count(&cells, cr, 1, &grid, true)) return grid;
  }
}
