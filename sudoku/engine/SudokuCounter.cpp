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
  Mask lost[N];    // cells that left p[d] since its units were last checked for hidden singles
  unsigned dirty;  // bit d: p[d] changed since the last box-line check
};

template <int N>
class Search {
 public:
  Search(int limit, std::vector<int>* first, bool shuffle, std::vector<int>* second = nullptr)
      : t_(TablesOf<N>()), limit_(limit), first_(first), second_(second), shuffle_(shuffle) {}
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
        if (!bo && lo)
          p &= ~t_.lineOnly[k];
        else if (!lo && bo)
          p &= ~t_.boxOnly[k];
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
      if (found == 0 && first_) Record(b, *first_);
      if (found == 1 && second_) Record(b, *second_);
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
  void Record(const Board<N>& b, std::vector<int>& out) const {
    out.assign(N * N, 0);
    for (int d = 0; d < N; ++d)
      for (Mask m = b.p[d]; m; m &= m - 1) out[Low(m)] = d + 1;
  }

  const Tables<N>& t_;
  int limit_;
  std::vector<int>* first_;
  std::vector<int>* second_;
  bool shuffle_;
};

// Solutions up to limit; exclude (cell, value) forbids one value in one empty cell first.
template <int N>
int CountN(const std::vector<int>* cells, int limit, std::vector<int>* first, bool shuffle, int excludeCell,
           int excludeValue, std::vector<int>* second = nullptr) {
  Search<N> s(limit, first, shuffle, second);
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

// The 9x9 board gets its own search. The grid is three bands of three rows; each value keeps one 27-bit word
// per band (bit = row in band * 9 + column), placed cells included, so a value's units are masks of one or
// three words and a node's whole state is 30 words. Inside a band a value's three cells form one cell per
// row and per box, so the band's 3x3 row-box meetings that still hold the value must contain a permutation;
// the same holds for a stack's column-band meetings. Keeping only meetings on such permutations covers
// pointing, claiming and empty units in one table look-up.
namespace fast9 {

constexpr uint32_t kBand = (1u << 27) - 1;

struct Tables9 {
  uint16_t perm[512];          // meetings (bit line * 3 + box) that lie on a permutation inside the set
  uint8_t boxesOf[512];        // a row's nine bits -> the boxes (bit k) it has bits in
  uint32_t rowsOf[512];        // band meetings (bit row * 3 + box) -> their cells
  uint16_t spread[8];          // bit j -> bit 3 j
  uint32_t keepStack[3][512];  // stack s, allowed columns as bits 0/3/6 (of a meeting set >> band)
  uint32_t bandKeep[27];       // for a placed cell: its band without its row and box, the cell itself kept
  uint32_t colKeep[27];        // for a placed cell: other bands without its column
  uint32_t box[3];
  Tables9() {
    static const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int m = 0; m < 512; ++m) {
      unsigned all = 0;
      for (const auto& p : perms) {
        const unsigned pm = (1u << p[0]) | (1u << (3 + p[1])) | (1u << (6 + p[2]));
        if ((pm & m) == pm) all |= pm;
      }
      perm[m] = static_cast<uint16_t>(all);
      unsigned bx = 0;
      for (int c = 0; c < 9; ++c)
        if (m >> c & 1) bx |= 1u << (c / 3);
      boxesOf[m] = static_cast<uint8_t>(bx);
      uint32_t cells = 0;
      for (int k = 0; k < 9; ++k)
        if (m >> k & 1) cells |= 7u << (9 * (k / 3) + 3 * (k % 3));
      rowsOf[m] = cells;
    }
    for (int x = 0; x < 8; ++x) spread[x] = static_cast<uint16_t>((x & 1) | (x & 2) << 2 | (x & 4) << 4);
    for (int s = 0; s < 3; ++s)
      for (int g = 0; g < 512; ++g) {
        uint32_t keep = kBand;
        for (int j = 0; j < 3; ++j)
          if (!(g >> (3 * j) & 1)) keep &= ~(0x40201u << (3 * s + j));
        keepStack[s][g] = keep;
      }
    for (int k = 0; k < 3; ++k) box[k] = 0x1C0E07u << (3 * k);
    for (int j = 0; j < 27; ++j) {
      const int r = j / 9, c = j % 9;
      bandKeep[j] = (kBand & ~((0x1FFu << (9 * r)) | box[c / 3])) | (1u << j);
      colKeep[j] = kBand & ~(0x40201u << c);
    }
  }
};

const Tables9& T() {
  static const Tables9 t;
  return t;
}

struct State {
  uint32_t v[9][3];    // v[d][b]: cells of band b that may hold d + 1
  uint32_t solved[3];  // placed cells per band
  unsigned dirty;      // values whose words changed since their units were last looked at
};

class Search9 {
 public:
  Search9(int limit, std::vector<int>* first, std::vector<int>* second = nullptr)
      : t_(T()), limit_(limit), first_(first), second_(second) {}
  int found = 0;

  bool Load(const std::vector<int>* cells, State& s) const {
    for (auto& w : s.v) w[0] = w[1] = w[2] = kBand;
    s.solved[0] = s.solved[1] = s.solved[2] = 0;
    s.dirty = 0x1FF;
    if (!cells) return true;
    for (int i = 0; i < 81; ++i) {
      const int x = (*cells)[i];
      if (x < 0 || x > 9) return false;
      if (x == 0) continue;
      if (!(s.v[x - 1][i / 27] >> (i % 27) & 1)) return false;
      Place(s, x - 1, i / 27, i % 27);
    }
    return true;
  }

  void Place(State& s, int d, int b, int j) const {
    const uint32_t bit = 1u << j;
    unsigned had = 0;
    for (int e = 0; e < 9; ++e) {
      had |= ((s.v[e][b] >> j) & 1u) << e;
      s.v[e][b] &= ~bit;
    }
    s.v[d][b] = (s.v[d][b] | bit) & t_.bandKeep[j];
    const int b1 = b == 0 ? 1 : 0, b2 = b == 2 ? 1 : 2;
    s.v[d][b1] &= t_.colKeep[j];
    s.v[d][b2] &= t_.colKeep[j];
    s.solved[b] |= bit;
    s.dirty |= had | (1u << d);
  }

  // Place for a cell that has no other value left.
  void PlaceOnly(State& s, int d, int b, int j) const {
    s.v[d][b] &= t_.bandKeep[j];
    const int b1 = b == 0 ? 1 : 0, b2 = b == 2 ? 1 : 2;
    s.v[d][b1] &= t_.colKeep[j];
    s.v[d][b2] &= t_.colKeep[j];
    s.solved[b] |= 1u << j;
    s.dirty |= 1u << d;
  }

  // Cells left with one value take it; false when a cell has none.
  bool Naked(State& s) const {
    for (int b = 0; b < 3; ++b) {
      uint32_t once = 0, twice = 0;
      for (int d = 0; d < 9; ++d) {
        twice |= once & s.v[d][b];
        once |= s.v[d][b];
      }
      const uint32_t open = kBand & ~s.solved[b];
      if (open & ~once) return false;
      for (uint32_t single = open & ~twice; single; single &= single - 1) {
        const int j = std::countr_zero(single);
        int d = 0;
        while (d < 9 && !(s.v[d][b] >> j & 1)) ++d;
        if (d == 9) return false;  // an earlier single of this round took its last value
        PlaceOnly(s, d, b, j);
      }
    }
    return true;
  }

  // One value's bands and stacks to a fixpoint, then its hidden singles; false on a dead end.
  bool Value(State& s, int d) const {
    uint32_t w[3] = {s.v[d][0], s.v[d][1], s.v[d][2]};
    // The tables' cuts are idempotent, so only a stack cut sends the bands round again.
    for (;;) {
      bool changed = false;
      for (int b = 0; b < 3; ++b) {
        const uint32_t x = w[b];
        const unsigned m = t_.boxesOf[x & 0x1FF] | t_.boxesOf[(x >> 9) & 0x1FF] << 3 | t_.boxesOf[x >> 18] << 6;
        const unsigned a = t_.perm[m];
        if (!a) return false;
        if (a != m) w[b] = x & t_.rowsOf[a];
      }
      uint32_t f[3];
      for (int b = 0; b < 3; ++b) f[b] = (w[b] | w[b] >> 9 | w[b] >> 18) & 0x1FF;
      for (int st = 0; st < 3; ++st) {
        const int sh = 3 * st;
        const unsigned m =
            t_.spread[(f[0] >> sh) & 7] | t_.spread[(f[1] >> sh) & 7] << 1 | t_.spread[(f[2] >> sh) & 7] << 2;
        const unsigned a = t_.perm[m];
        if (!a) return false;
        if (a != m) {
          for (int b = 0; b < 3; ++b) w[b] &= t_.keepStack[st][(a >> b) & 0x49];
          changed = true;
        }
      }
      if (!changed) break;
    }
    s.v[d][0] = w[0], s.v[d][1] = w[1], s.v[d][2] = w[2];
    // Units with one cell left for the value: rows and boxes within a band, columns across the bands.
    uint32_t hidden[3];
    uint32_t once = 0, twice = 0;
    for (int b = 0; b < 3; ++b) {
      const uint32_t x = w[b];
      uint32_t h = 0;
      for (int r = 0; r < 3; ++r) {
        const uint32_t row = x & (0x1FFu << (9 * r));
        if (!(row & (row - 1))) h |= row;
        const uint32_t bx = x & t_.box[r];
        if (!(bx & (bx - 1))) h |= bx;
        const uint32_t sl = (x >> (9 * r)) & 0x1FF;
        twice |= once & sl;
        once |= sl;
      }
      hidden[b] = h;
    }
    const uint32_t colOne = once & ~twice;
    for (int b = 0; b < 3; ++b) {
      uint32_t h = (hidden[b] | (w[b] & (colOne * 0x40201u))) & ~s.solved[b];
      for (; h; h &= h - 1) {
        const int j = std::countr_zero(h);
        if (s.v[d][b] >> j & 1) Place(s, d, b, j);
      }
    }
    return true;
  }

  bool Propagate(State& s) const {
    for (;;) {
      if (!Naked(s)) return false;
      if (!s.dirty) return true;
      unsigned ds = s.dirty;
      s.dirty = 0;
      for (; ds; ds &= ds - 1)
        if (!Value(s, std::countr_zero(ds))) return false;
    }
  }

  void Run(State& s) {
    if (!Propagate(s)) return;
    if ((s.solved[0] & s.solved[1] & s.solved[2]) == kBand) {
      if (found == 0 && first_) Record(s, *first_);
      if (found == 1 && second_) Record(s, *second_);
      ++found;
      return;
    }
    // Branch on a cell with two values when there is one, else on one with the fewest. A two-value cell of
    // the band with the most open cells (its last one) splits the search best on hard lists.
    int cb = -1, cj = -1;
    int bestOpen = -1;
    for (int b = 0; b < 3; ++b) {
      uint32_t once = 0, twice = 0, thrice = 0;
      for (int d = 0; d < 9; ++d) {
        const uint32_t x = s.v[d][b];
        thrice |= twice & x;
        twice |= once & x;
        once |= x;
      }
      const uint32_t two = twice & ~thrice & ~s.solved[b];
      const int nOpen = std::popcount(kBand & ~s.solved[b]);
      if (two && nOpen > bestOpen) cb = b, cj = 31 - std::countl_zero(two), bestOpen = nOpen;
    }
    if (cb < 0) {
      int best = 10;
      for (int b = 0; b < 3; ++b)
        for (uint32_t open = kBand & ~s.solved[b]; open; open &= open - 1) {
          const int j = std::countr_zero(open);
          int k = 0;
          for (int d = 0; d < 9; ++d) k += static_cast<int>(s.v[d][b] >> j & 1);
          if (k < best) best = k, cb = b, cj = j;
        }
    }
    unsigned values = 0;
    for (int d = 0; d < 9; ++d) values |= ((s.v[d][cb] >> cj) & 1u) << d;
    while (values && found < limit_) {
      const int d = std::countr_zero(values);
      values &= values - 1;
      if (!values) {  // the last choice needs no copy
        Place(s, d, cb, cj);
        Run(s);
        return;
      }
      State next = s;
      Place(next, d, cb, cj);
      Run(next);
    }
  }

 private:
  void Record(const State& s, std::vector<int>& out) const {
    out.assign(81, 0);
    for (int d = 0; d < 9; ++d)
      for (int b = 0; b < 3; ++b)
        for (uint32_t m = s.v[d][b]; m; m &= m - 1) out[27 * b + std::countr_zero(m)] = d + 1;
  }

  const Tables9& t_;
  int limit_;
  std::vector<int>* first_;
  std::vector<int>* second_;
};

int Count9(const std::vector<int>* cells, int limit, std::vector<int>* first, int excludeCell, int excludeValue,
           std::vector<int>* second = nullptr) {
  Search9 s(limit, first, second);
  State st;
  if (!s.Load(cells, st)) return 0;
  if (excludeCell >= 0) {
    st.v[excludeValue - 1][excludeCell / 27] &= ~(1u << (excludeCell % 27));
    st.dirty |= 1u << (excludeValue - 1);
  }
  s.Run(st);
  return s.found;
}

}  // namespace fast9

int Count(const std::vector<int>* cells, int cr, int limit, std::vector<int>* first, bool shuffle = false,
          int excludeCell = -1, int excludeValue = 0, bool general = false) {
  if (limit <= 0 || cr < 2 || cr > 9) return 0;
  if (cells && static_cast<int>(cells->size()) != cr * cr) return 0;
  if (cr == 9 && !shuffle && !general) {
    if (!first) return fast9::Count9(cells, limit, nullptr, excludeCell, excludeValue);
    // The fast search branches in its own order, so its first solution is only sure to be the general
    // search's when there is just one; with more, the general search finds the first.
    std::vector<int> sol;
    const int n = fast9::Count9(cells, limit < 2 ? 2 : limit, &sol, excludeCell, excludeValue);
    if (n < 2) {
      if (n == 1) *first = std::move(sol);
      return n;
    }
  }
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

int SudokuCounter::CountSolutionsGeneral(const std::vector<int>& cells, int cr, int limit, std::vector<int>* first) {
  return Count(&cells, cr, limit, first, false, -1, 0, true);
}

int SudokuCounter::FirstTwoSolutions(const std::vector<int>& cells, int cr, std::vector<int>& first,
                                     std::vector<int>& second) {
  if (cr < 2 || cr > 9 || static_cast<int>(cells.size()) != cr * cr) return 0;
  // Any two distinct solutions will do here, so the 9x9 search may keep its own order.
  if (cr == 9) return fast9::Count9(&cells, 2, &first, -1, 0, &second);
  switch (cr) {
    case 2: return CountN<2>(&cells, 2, &first, false, -1, 0, &second);
    case 3: return CountN<3>(&cells, 2, &first, false, -1, 0, &second);
    case 4: return CountN<4>(&cells, 2, &first, false, -1, 0, &second);
    case 5: return CountN<5>(&cells, 2, &first, false, -1, 0, &second);
    case 6: return CountN<6>(&cells, 2, &first, false, -1, 0, &second);
    case 7: return CountN<7>(&cells, 2, &first, false, -1, 0, &second);
    default: return CountN<8>(&cells, 2, &first, false, -1, 0, &second);
  }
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
