/*
 * Measures how hard a puzzle is by solving it with human techniques, easiest first, and hands out
 * the same steps as hints. Both entry points have SudokuCounter confirm a single solution, place
 * the givens in a Logic object and then step until the board is full (Grade) or a cell gets filled
 * (NextSteps). Logic keeps a candidate mask for each cell; a step fills one cell or takes
 * candidates away, and the next step starts again from the easiest technique. The tables of units,
 * peers and box-line pairs are shared by all solvers of a side.
 */
#include "sudoku/engine/SudokuGrader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "sudoku/engine/SudokuCounter.h"

namespace {

using Mask = unsigned __int128;
// 81 cells do not fit in 64 bits, hence the 128-bit mask.
inline Mask CellBit(int i) { return static_cast<Mask>(1) << i; }
// Index of the lowest set bit: bit 70 has an empty low half, so 64 + 6. The mask must not be zero,
// which would give 128; the loops here stop before that.
inline int Low(Mask m) {
  const uint64_t lo = static_cast<uint64_t>(m);
  return lo ? std::countr_zero(lo) : 64 + std::countr_zero(static_cast<uint64_t>(m >> 64));
}

// Units and peers of one side, built once per side.
struct Shape {
  int n = 0, cells = 0, units = 0;
  int unit[27][9] = {};  // rows, columns, then boxes; cells in row order
  int boxOf[81] = {};    // unit number of each cell's box, -1 without boxes
  Mask peer[81] = {};
  // 20 is the side 9 maximum: 8 in the row, 8 in the column and 4 more in the box.
  int peerList[81][20] = {};
  int peerCount[81] = {};
  // Box-line pairs that meet, boxes in order and lines in order within a box.
  int pairs = 0;
  // Side 9 fills all 54 places, 9 boxes with 3 rows and 3 columns each; side 6 uses 6 * (2 + 3) =
  // 30.
  int pairBox[54] = {}, pairLine[54] = {};

  explicit Shape(int side) : n(side), cells(side * side) {
    int bh, bw;
    SudokuCounter::BoxShape(n, bh, bw);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) unit[r][c] = r * n + c, unit[n + c][r] = r * n + c;
    units = 2 * n;
    for (int i = 0; i < cells; ++i) boxOf[i] = -1;
    if (bh) {
      for (int b = 0; b < n; ++b) {
        // n / bw boxes stand side by side. On side 6 that is 2, so box 3 starts at row (3 / 2) * 2
        // = 2 and column (3 % 2) * 3 = 3.
        const int r0 = (b / (n / bw)) * bh, c0 = (b % (n / bw)) * bw;
        int k = 0;
        for (int r = r0; r < r0 + bh; ++r)
          for (int c = c0; c < c0 + bw; ++c) {
            unit[2 * n + b][k++] = r * n + c;
            boxOf[r * n + c] = 2 * n + b;
          }
      }
      units = 3 * n;
    }
    // Collecting peers in a mask first removes duplicates, since a cell can share both a line and
    // a box with another.
    for (int u = 0; u < units; ++u)
      for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
          if (a != b) peer[unit[u][a]] |= CellBit(unit[u][b]);
    for (int i = 0; i < cells; ++i)
      for (Mask m = peer[i]; m; m &= m - 1) peerList[i][peerCount[i]++] = Low(m);
    if (bh)
      for (int b = 2 * n; b < 3 * n; ++b)
        for (int l = 0; l < 2 * n; ++l) {
          bool meets = false;
          for (int k = 0; k < n; ++k) meets |= InLine(unit[b][k], l);
          if (meets) pairBox[pairs] = b, pairLine[pairs] = l, ++pairs;
        }
  }
  // Lines below n are rows, the rest are columns, matching the unit numbers.
  bool InLine(int c, int l) const { return l < n ? c / n == l : c % n == l - n; }
};

// All shapes are built on the first call and live until the program ends, so Logic can hold a
// reference. Entries 0 and 1 only fill the array so that n can index it directly; n itself is not
// checked here.
const Shape& ShapeOf(int n) {
  static const Shape shapes[10] = {Shape(2), Shape(2), Shape(2), Shape(3), Shape(4),
                                   Shape(5), Shape(6), Shape(7), Shape(8), Shape(9)};
  return shapes[n];
}

// The person-like solver. Every technique looks for its first find in a fixed order (units, values and
// cell sets ascending) so that a puzzle always gets the same grade.
class Logic {
 public:
  // The solution is kept by reference and must outlive this object.
  Logic(int n, const std::vector<int>& solution) : s_(ShapeOf(n)), n_(n), cells_(n * n), sol_(solution) {
    all_ = static_cast<uint16_t>((1u << n) - 1);
    for (int i = 0; i < cells_; ++i) v_[i] = 0, cand_[i] = all_;
    empty_ = cells_;
  }

  // Writes the value without checking it against the candidates. Clearing the cell's own mask
  // makes filled cells drop out of the candidate counts, and clearing the value in all peers is
  // what exposes the next singles.
  void Place(int cell, int val) {
    if (!v_[cell]) --empty_;
    v_[cell] = val;
    cand_[cell] = 0;
    const uint16_t b = static_cast<uint16_t>(~Bit(val));
    for (int k = 0; k < s_.peerCount[cell]; ++k) cand_[s_.peerList[cell][k]] &= b;
  }

  int Empty() const { return empty_; }
  // Where the next steps write what they found (null: grading only).
  void Record(SudokuStep* rec) { rec_ = rec; }

  // One step of the easiest technique that makes progress.
  SudokuTechnique Step() {
    const SudokuTechnique t = Find();
    if (rec_) {
      rec_->technique = t;
      // Techniques collect cells in their own order (an XY-wing puts its pivot first), while the
      // record promises ascending order.
      std::sort(rec_->cells.begin(), rec_->cells.end());
    }
    return t;
  }

 private:
  // The order of the calls must follow the order of the enum, because Grade finds the hardest
  // technique by comparing enum values. The final guess guarantees progress when every search
  // fails, so the callers' loops end.
  SudokuTechnique Find() {
    if (HiddenSingle()) return SudokuTechnique::HiddenSingle;
    if (NakedSingle()) return SudokuTechnique::NakedSingle;
    if (Locked()) return SudokuTechnique::LockedCandidates;
    if (NakedSubset<2>()) return SudokuTechnique::NakedPair;
    if (HiddenSubset<2>()) return SudokuTechnique::HiddenPair;
    if (NakedSubset<3>()) return SudokuTechnique::NakedTriple;
    if (HiddenSubset<3>()) return SudokuTechnique::HiddenTriple;
    if (Fish<2>()) return SudokuTechnique::XWing;
    if (XYWing()) return SudokuTechnique::XYWing;
    if (Fish<3>()) return SudokuTechnique::Swordfish;
    Guess();
    return SudokuTechnique::Guess;
  }

  void Placed(int region, int cell, int val) {
    if (!rec_) return;
    rec_->region = region, rec_->cell = cell, rec_->value = val;
  }
  void Pattern(int region, int val, std::initializer_list<int> cells) {
    if (!rec_) return;
    rec_->region = region, rec_->value = val;
    rec_->cells.insert(rec_->cells.end(), cells);
  }
  // Bit 0 stands for value 1, so binary 10010 gives 2 and 5.
  static std::vector<int> ValuesOf(uint16_t m) {
    std::vector<int> out;
    for (; m; m &= static_cast<uint16_t>(m - 1)) out.push_back(std::countr_zero(m) + 1);
    return out;
  }

  static uint16_t Bit(int val) { return static_cast<uint16_t>(1u << (val - 1)); }

  // Returns true only if a candidate was really lost. The searches depend on this: a pattern that
  // removes nothing is passed over, otherwise the same one would be found forever.
  bool Eliminate(int cell, uint16_t mask) {
    if (v_[cell] || !(cand_[cell] & mask)) return false;
    cand_[cell] &= static_cast<uint16_t>(~mask);
    if (rec_) rec_->removed.push_back(cell);
    return true;
  }

  // Calls f on every k-subset (k = 2 or 3) of 0..m-1 in lexicographic order until f returns true.
  template <int K, typename F>
  static bool Combos(int m, F f) {
    if constexpr (K == 2) {
      for (int a = 0; a < m; ++a)
        for (int b = a + 1; b < m; ++b) {
          const int idx[2] = {a, b};
          if (f(idx)) return true;
        }
    } else {
      for (int a = 0; a < m; ++a)
        for (int b = a + 1; b < m; ++b)
          for (int c = b + 1; c < m; ++c) {
            const int idx[3] = {a, b, c};
            if (f(idx)) return true;
          }
    }
    return false;
  }

  bool HiddenSingle() {
    // Boxes first: the single people spot first.
    for (int pass = 0; pass < 2; ++pass) {
      // Without boxes, units equals 2 * n_ and the first pass is empty.
      const int from = pass == 0 ? 2 * n_ : 0, to = pass == 0 ? s_.units : 2 * n_;
      for (int ui = from; ui < to; ++ui) {
        const int* u = s_.unit[ui];
        uint16_t once = 0, twice = 0, placed = 0;
        for (int k = 0; k < n_; ++k) {
          const int c = u[k];
          if (v_[c]) {
            placed |= Bit(v_[c]);
            continue;
          }
          twice |= once & cand_[c];
          once |= cand_[c];
        }
        // A value seen in exactly one cell is in once but not in twice. Open cells {1,2} and {2,3}
        // give once = {1,2,3} and twice = {2}, leaving 1 and 3; the lower one is placed.
        const uint16_t singles = once & static_cast<uint16_t>(~twice) & static_cast<uint16_t>(~placed);
        if (!singles) continue;
        const int val = std::countr_zero(singles) + 1;
        for (int k = 0; k < n_; ++k)
          if (!v_[u[k]] && (cand_[u[k]] & Bit(val))) {
            Placed(ui, u[k], val);
            Place(u[k], val);
            return true;
          }
      }
    }
    return false;
  }

  bool NakedSingle() {
    for (int c = 0; c < cells_; ++c)
      if (!v_[c] && std::popcount(cand_[c]) == 1) {
        // The hint points to the box, or to the row on boards without boxes.
        Placed(s_.boxOf[c] >= 0 ? s_.boxOf[c] : c / n_, c, std::countr_zero(cand_[c]) + 1);
        Place(c, std::countr_zero(cand_[c]) + 1);
        return true;
      }
    return false;
  }

  // The first value, box and line (in that nesting: boxes, lines, values) where the box's candidates for
  // the value all lie on the line or the line's all lie in the box, with some left to take away.
  bool Locked() {
    // Boards without boxes have no pairs, so this finds nothing there.
    for (int k = 0; k < s_.pairs; ++k) {
      const int bi = s_.pairBox[k], li = s_.pairLine[k];
      const int* box = s_.unit[bi];
      const int* line = s_.unit[li];
      uint16_t inter = 0, boxOut = 0, lineOut = 0;
      for (int i = 0; i < n_; ++i) {
        const int c = box[i];
        if (v_[c]) continue;
        (s_.InLine(c, li) ? inter : boxOut) |= cand_[c];
      }
      for (int i = 0; i < n_; ++i) {
        const int c = line[i];
        if (!v_[c] && s_.boxOf[c] != bi) lineOut |= cand_[c];
      }
      // Each value in the intersection must also occur in exactly one of the two remainders. In
      // neither, there is nothing to remove; in both, it is confined to neither the box nor the
      // line. If 5 is in the intersection and elsewhere on the line but not elsewhere in the box,
      // the box needs its 5 here and the rest of the line loses it.
      const uint16_t hit = inter & (boxOut ^ lineOut);
      if (!hit) continue;
      const uint16_t b = static_cast<uint16_t>(hit & -hit);
      if (rec_) {
        rec_->claiming = !(lineOut & b);
        // The region shown is the one whose value is confined: the line when claiming, the box
        // when pointing.
        Pattern(rec_->claiming ? li : bi, std::countr_zero(b) + 1, {});
        for (int i = 0; i < n_; ++i)
          if (!v_[box[i]] && s_.InLine(box[i], li) && (cand_[box[i]] & b)) rec_->cells.push_back(box[i]);
      }
      if (lineOut & b) {  // pointing: the box's value lies on the line
        for (int i = 0; i < n_; ++i)
          if (s_.boxOf[line[i]] != bi) Eliminate(line[i], b);
      } else {  // claiming: the line's value lies in the box
        for (int i = 0; i < n_; ++i)
          if (!s_.InLine(box[i], li)) Eliminate(box[i], b);
      }
      return true;
    }
    return false;
  }

  template <int K>
  bool NakedSubset() {
    for (int ui = 0; ui < s_.units; ++ui) {
      const int* u = s_.unit[ui];
      int pool[9], m = 0;
      for (int i = 0; i < n_; ++i) {
        // Filled cells have an empty mask and count 0; cells with one candidate were already taken
        // by NakedSingle.
        const int c = u[i], k = std::popcount(cand_[c]);
        if (!v_[c] && k >= 2 && k <= K) pool[m++] = c;
      }
      if (m < K) continue;
      const bool done = Combos<K>(m, [&](const int* idx) {
        uint16_t uni = 0;
        for (int i = 0; i < K; ++i) uni |= cand_[pool[idx[i]]];
        // K cells that hold only K values between them use all of those up, so the rest of the
        // unit loses them. For a triple the cells need not hold all three: {1,2}, {2,3} and {1,3}
        // qualify.
        if (std::popcount(uni) != K) return false;
        bool changed = false;
        for (int i = 0; i < n_; ++i) {
          const int c = u[i];
          bool inSet = false;
          for (int j = 0; j < K; ++j) inSet |= pool[idx[j]] == c;
          if (!inSet) changed |= Eliminate(c, uni);
        }
        // Recorded only after a real change, so patterns tried in vain leave no trace in the step.
        if (changed && rec_) {
          Pattern(ui, 0, {});
          for (int j = 0; j < K; ++j) rec_->cells.push_back(pool[idx[j]]);
          rec_->values = ValuesOf(uni);
        }
        return changed;
      });
      if (done) return true;
    }
    return false;
  }

  template <int K>
  bool HiddenSubset() {
    for (int ui = 0; ui < s_.units; ++ui) {
      const int* u = s_.unit[ui];
      int vals[9], m = 0;
      uint32_t where[9];  // positions inside the unit
      uint32_t at[9] = {};
      for (int i = 0; i < n_; ++i)
        if (!v_[u[i]])
          for (uint16_t cm = cand_[u[i]]; cm; cm &= static_cast<uint16_t>(cm - 1)) at[std::countr_zero(cm)] |= 1u << i;
      // Values with a single position were already placed as hidden singles, and values already in
      // the unit have no positions.
      for (int val = 1; val <= n_; ++val) {
        const int cnt = std::popcount(at[val - 1]);
        if (cnt >= 2 && cnt <= K) vals[m] = val, where[m++] = at[val - 1];
      }
      if (m < K) continue;
      const bool done = Combos<K>(m, [&](const int* idx) {
        uint32_t uni = 0;
        uint16_t keep = 0;
        for (int i = 0; i < K; ++i) uni |= where[idx[i]], keep |= Bit(vals[idx[i]]);
        // The naked subset with the roles swapped: K values that fit only K cells fill them, so
        // those cells lose everything else. If 4 and 8 can each go only to positions 2 and 5, both
        // masks are 100100 in binary and their union has two bits.
        if (std::popcount(uni) != K) return false;
        bool changed = false;
        for (int i = 0; i < n_; ++i)
          if (uni & (1u << i)) changed |= Eliminate(u[i], static_cast<uint16_t>(all_ & ~keep));
        if (changed && rec_) {
          Pattern(ui, 0, {});
          for (int i = 0; i < n_; ++i)
            if (uni & (1u << i)) rec_->cells.push_back(u[i]);
          rec_->values = ValuesOf(keep);
        }
        return changed;
      });
      if (done) return true;
    }
    return false;
  }

  template <int K>
  bool Fish() {
    for (int val = 1; val <= n_; ++val) {
      const uint16_t b = Bit(val);
      for (int byRow = 1; byRow >= 0; --byRow) {
        int bases[9], m = 0;
        uint32_t covers[9];
        // w marks where the value can still go along this line: columns when the lines are rows,
        // rows otherwise.
        for (int line = 0; line < n_; ++line) {
          uint32_t w = 0;
          for (int i = 0; i < n_; ++i) {
            const int c = byRow ? line * n_ + i : i * n_ + line;
            if (!v_[c] && (cand_[c] & b)) w |= 1u << i;
          }
          const int cnt = std::popcount(w);
          if (cnt >= 2 && cnt <= K) bases[m] = line, covers[m++] = w;
        }
        if (m < K) continue;
        const bool done = Combos<K>(m, [&](const int* idx) {
          uint32_t uni = 0;
          for (int i = 0; i < K; ++i) uni |= covers[idx[i]];
          // K lines whose places for the value fall into K crossing lines must use one in each, so
          // the other lines lose it there. If 5 fits rows 1 and 4 only in columns 2 and 6, the
          // other rows lose 5 in both columns.
          if (std::popcount(uni) != K) return false;
          bool changed = false;
          for (int line = 0; line < n_; ++line) {
            bool base = false;
            for (int i = 0; i < K; ++i) base |= bases[idx[i]] == line;
            if (base) continue;
            for (int i = 0; i < n_; ++i)
              if (uni & (1u << i)) changed |= Eliminate(byRow ? line * n_ + i : i * n_ + line, b);
          }
          if (changed && rec_) {
            // The region is the first of the K lines; columns are numbered from n_ on.
            Pattern(byRow ? bases[idx[0]] : n_ + bases[idx[0]], val, {});
            for (int j = 0; j < K; ++j)
              for (int i = 0; i < n_; ++i)
                if (covers[idx[j]] & (1u << i))
                  rec_->cells.push_back(byRow ? bases[idx[j]] * n_ + i : i * n_ + bases[idx[j]]);
          }
          return changed;
        });
        if (done) return true;
      }
    }
    return false;
  }

  bool XYWing() {
    for (int p = 0; p < cells_; ++p) {
      if (v_[p] || std::popcount(cand_[p]) != 2) continue;
      for (Mask pa = s_.peer[p]; pa; pa &= pa - 1) {
        const int a = Low(pa);
        if (v_[a] || std::popcount(cand_[a]) != 2) continue;
        const uint16_t sharedA = cand_[p] & cand_[a];
        // The pivot p and the wing a must share exactly one value. With p = {1,2} and a = {1,3}, z
        // is 3, other is 2, and the second wing b must be {2,3}.
        if (std::popcount(sharedA) != 1) continue;
        const uint16_t z = cand_[a] & static_cast<uint16_t>(~sharedA);
        const uint16_t other = cand_[p] & static_cast<uint16_t>(~sharedA);
        // Starting after a tries each pair of wings once, which is enough since either can come
        // first.
        for (Mask pb = pa & (pa - 1); pb; pb &= pb - 1) {
          const int b = Low(pb);
          if (v_[b] || cand_[b] != (other | z)) continue;
          bool changed = false;
          // Whether p turns out 1 or 2, one of the wings becomes 3, so a cell that sees both wings
          // cannot be 3.
          const Mask targets = s_.peer[a] & s_.peer[b] & ~(CellBit(a) | CellBit(b) | CellBit(p));
          for (Mask t = targets; t; t &= t - 1) changed |= Eliminate(Low(t), z);
          if (changed) {
            Pattern(-1, std::countr_zero(z) + 1, {p, a, b});
            return true;
          }
        }
      }
    }
    return false;
  }

  void Guess() {
    int best = -1;
    // Picks the cell with the fewest candidates, the first one on a tie, to keep the grade
    // repeatable.
    for (int c = 0; c < cells_; ++c)
      if (!v_[c] && (best < 0 || std::popcount(cand_[c]) < std::popcount(cand_[best]))) best = c;
    if (best >= 0) {
      Placed(s_.boxOf[best] >= 0 ? s_.boxOf[best] : best / n_, best, sol_[best]);
      Place(best, sol_[best]);
    }
  }

  const Shape& s_;
  int n_, cells_;
  uint16_t all_ = 0;
  const std::vector<int>& sol_;
  int v_[81];
  // Bit val - 1 is set while val is still possible; 0 for a filled cell.
  uint16_t cand_[81];
  int empty_ = 0;
  SudokuStep* rec_ = nullptr;
};

}  // namespace

int SudokuGrade::Level() const { return SudokuGrader::LevelOf(hardest); }

// Steps count only within a level, so level 2 with 90 steps is below level 3 with 40. Givens are
// not compared.
bool SudokuGrade::operator<(const SudokuGrade& o) const {
  if (Level() != o.Level()) return Level() < o.Level();
  return steps < o.steps;
}

std::string SudokuGrade::ToString() const {
  if (!valid) return "invalid givens " + std::to_string(givens);
  return "level " + std::to_string(Level()) + " " + SudokuGrader::TechniqueName(hardest) + " steps " +
         std::to_string(steps) + " givens " + std::to_string(givens);
}

const char* SudokuGrader::TechniqueName(SudokuTechnique t) {
  switch (t) {
    case SudokuTechnique::None: return "none";
    case SudokuTechnique::HiddenSingle: return "hidden-single";
    case SudokuTechnique::NakedSingle: return "naked-single";
    case SudokuTechnique::LockedCandidates: return "locked-candidates";
    case SudokuTechnique::NakedPair: return "naked-pair";
    case SudokuTechnique::HiddenPair: return "hidden-pair";
    case SudokuTechnique::NakedTriple: return "naked-triple";
    case SudokuTechnique::HiddenTriple: return "hidden-triple";
    case SudokuTechnique::XWing: return "x-wing";
    case SudokuTechnique::XYWing: return "xy-wing";
    case SudokuTechnique::Swordfish: return "swordfish";
    case SudokuTechnique::Guess: return "guess";
  }
  return "?";
}

int SudokuGrader::LevelOf(SudokuTechnique t) {
  switch (t) {
    case SudokuTechnique::None: return 0;
    case SudokuTechnique::HiddenSingle:
    case SudokuTechnique::NakedSingle: return 1;
    case SudokuTechnique::LockedCandidates:
    case SudokuTechnique::NakedPair:
    case SudokuTechnique::HiddenPair: return 2;
    case SudokuTechnique::NakedTriple:
    case SudokuTechnique::HiddenTriple:
    case SudokuTechnique::XWing:
    case SudokuTechnique::XYWing:
    case SudokuTechnique::Swordfish: return 3;
    case SudokuTechnique::Guess: return 4;
  }
  return 4;
}

SudokuGrade SudokuGrader::Grade(const std::vector<int>& cells, int cr) {
  SudokuGrade g;
  if (cr < 2 || cr > 9 || static_cast<int>(cells.size()) != cr * cr) return g;
  // Counted before the solution check, so an invalid puzzle still reports its givens.
  for (int v : cells) g.givens += v != 0;
  std::vector<int> solution;
  // A limit of 2 is enough to tell one solution from several, and the search also yields the
  // solution that guesses read.
  if (SudokuCounter::CountSolutions(cells, cr, 2, solution) != 1) return g;
  g.valid = true;
  Logic logic(cr, solution);
  for (int i = 0; i < cr * cr; ++i)
    if (cells[i]) logic.Place(i, cells[i]);
  while (logic.Empty() > 0) {
    const SudokuTechnique t = logic.Step();
    ++g.steps;
    if (static_cast<int>(t) > static_cast<int>(g.hardest)) g.hardest = t;
  }
  return g;
}

std::vector<SudokuStep> SudokuGrader::NextSteps(const std::vector<int>& cells, int cr) {
  std::vector<SudokuStep> steps;
  if (cr < 2 || cr > 9 || static_cast<int>(cells.size()) != cr * cr) return steps;
  std::vector<int> solution;
  if (SudokuCounter::CountSolutions(cells, cr, 2, solution) != 1) return steps;
  Logic logic(cr, solution);
  for (int i = 0; i < cr * cr; ++i)
    if (cells[i]) logic.Place(i, cells[i]);
  while (logic.Empty() > 0) {
    steps.emplace_back();
    // Set again for each step, because growing the vector may move the earlier elements and leave
    // the old pointer dangling.
    logic.Record(&steps.back());
    logic.Step();
    // Eliminations that led up to the placement stay in the list before it, so a hint can explain
    // why the cell is forced.
    if (steps.back().Places()) break;
  }
  return steps;
}
