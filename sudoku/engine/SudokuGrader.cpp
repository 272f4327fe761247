#include "sudoku/engine/SudokuGrader.h"

#include <bit>
#include <cstdint>
#include <functional>

#include "sudoku/engine/SudokuCounter.h"

namespace {

// Calls f with every k-element subset of items (as a list of positions into items).
void Combos(int m, int k, const std::function<bool(const std::vector<int>&)>& f) {
  if (k > m || k <= 0) return;
  std::vector<int> idx(k);
  for (int i = 0; i < k; ++i) idx[i] = i;
  while (true) {
    if (f(idx)) return;
    int i = k - 1;
    while (i >= 0 && idx[i] == m - k + i) --i;
    if (i < 0) return;
    ++idx[i];
    for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
  }
}

class Logic {
 public:
  Logic(int n, const std::vector<int>& solution) : n_(n), cells_(n * n), sol_(solution) {
    all_ = static_cast<uint16_t>((1u << n) - 1);
    int bh, bw;
    SudokuCounter::BoxShape(n, bh, bw);
    for (int r = 0; r < n; ++r) {
      std::vector<int> u;
      for (int c = 0; c < n; ++c) u.push_back(r * n + c);
      units_.push_back(u);
    }
    for (int c = 0; c < n; ++c) {
      std::vector<int> u;
      for (int r = 0; r < n; ++r) u.push_back(r * n + c);
      units_.push_back(u);
    }
    boxOf_.assign(cells_, -1);
    if (bh) {
      for (int b = 0; b < n; ++b) {
        std::vector<int> u;
        const int r0 = (b / (n / bw)) * bh, c0 = (b % (n / bw)) * bw;
        for (int r = r0; r < r0 + bh; ++r)
          for (int c = c0; c < c0 + bw; ++c) {
            u.push_back(r * n + c);
            boxOf_[r * n + c] = 2 * n + b;
          }
        units_.push_back(u);
      }
    }
    peer_.assign(cells_, std::vector<bool>(cells_, false));
    for (const auto& u : units_)
      for (int a : u)
        for (int b : u)
          if (a != b) peer_[a][b] = true;
    v_.assign(cells_, 0);
    cand_.assign(cells_, all_);
  }

  void Place(int cell, int val) {
    v_[cell] = val;
    cand_[cell] = 0;
    const uint16_t b = Bit(val);
    for (int p = 0; p < cells_; ++p)
      if (peer_[cell][p]) cand_[p] &= static_cast<uint16_t>(~b);
  }

  int Empty() const {
    int e = 0;
    for (int x : v_) e += x == 0;
    return e;
  }

  // One step of the easiest technique that makes progress.
  SudokuTechnique Step() {
    if (HiddenSingle()) return SudokuTechnique::HiddenSingle;
    if (NakedSingle()) return SudokuTechnique::NakedSingle;
    if (Locked()) return SudokuTechnique::LockedCandidates;
    if (NakedSubset(2)) return SudokuTechnique::NakedPair;
    if (HiddenSubset(2)) return SudokuTechnique::HiddenPair;
    if (NakedSubset(3)) return SudokuTechnique::NakedTriple;
    if (HiddenSubset(3)) return SudokuTechnique::HiddenTriple;
    if (Fish(2)) return SudokuTechnique::XWing;
    if (XYWing()) return SudokuTechnique::XYWing;
    if (Fish(3)) return SudokuTechnique::Swordfish;
    Guess();
    return SudokuTechnique::Guess;
  }

 private:
  static uint16_t Bit(int val) { return static_cast<uint16_t>(1u << (val - 1)); }

  bool Eliminate(int cell, uint16_t mask) {
    if (v_[cell] || !(cand_[cell] & mask)) return false;
    cand_[cell] &= static_cast<uint16_t>(~mask);
    return true;
  }

  uint16_t PlacedIn(const std::vector<int>& u) const {
    uint16_t m = 0;
    for (int c : u)
      if (v_[c]) m |= Bit(v_[c]);
    return m;
  }

  bool HiddenSingle() {
    // Boxes first: the single people spot first.
    for (int pass = 0; pass < 2; ++pass)
      for (size_t ui = 0; ui < units_.size(); ++ui) {
        const bool isBox = static_cast<int>(ui) >= 2 * n_;
        if ((pass == 0) != isBox) continue;
        const auto& u = units_[ui];
        const uint16_t placed = PlacedIn(u);
        for (int val = 1; val <= n_; ++val) {
          if (placed & Bit(val)) continue;
          int where = -1, count = 0;
          for (int c : u)
            if (!v_[c] && (cand_[c] & Bit(val))) where = c, ++count;
          if (count == 1) {
            Place(where, val);
            return true;
          }
        }
      }
    return false;
  }

  bool NakedSingle() {
    for (int c = 0; c < cells_; ++c)
      if (!v_[c] && std::popcount(cand_[c]) == 1) {
        Place(c, std::countr_zero(cand_[c]) + 1);
        return true;
      }
    return false;
  }

  bool Locked() {
    if (units_.size() <= static_cast<size_t>(2 * n_)) return false;
    for (size_t bi = 2 * n_; bi < units_.size(); ++bi)
      for (size_t li = 0; li < static_cast<size_t>(2 * n_); ++li) {
        const auto& box = units_[bi];
        const auto& line = units_[li];
        auto inLine = [&](int c) { return li < static_cast<size_t>(n_) ? c / n_ == static_cast<int>(li)
                                                                         : c % n_ == static_cast<int>(li) - n_; };
        auto inBox = [&](int c) { return boxOf_[c] == static_cast<int>(bi); };
        bool meets = false;
        for (int c : box)
          if (inLine(c)) meets = true;
        if (!meets) continue;
        for (int val = 1; val <= n_; ++val) {
          const uint16_t b = Bit(val);
          bool boxOutside = false, lineOutside = false, inter = false;
          for (int c : box)
            if (!v_[c] && (cand_[c] & b)) (inLine(c) ? inter : boxOutside) = true;
          for (int c : line)
            if (!v_[c] && (cand_[c] & b) && !inBox(c)) lineOutside = true;
          if (!inter) continue;
          bool changed = false;
          if (!boxOutside && lineOutside)  // pointing: the box's val lies on the line
            for (int c : line)
              if (!inBox(c)) changed |= Eliminate(c, b);
          if (!lineOutside && boxOutside)  // claiming: the line's val lies in the box
            for (int c : box)
              if (!inLine(c)) changed |= Eliminate(c, b);
          if (changed) return true;
        }
      }
    return false;
  }

  bool NakedSubset(int k) {
    for (const auto& u : units_) {
      std::vector<int> pool;
      for (int c : u)
        if (!v_[c] && std::popcount(cand_[c]) >= 2 && std::popcount(cand_[c]) <= k) pool.push_back(c);
      bool done = false;
      Combos(static_cast<int>(pool.size()), k, [&](const std::vector<int>& idx) {
        uint16_t uni = 0;
        for (int i : idx) uni |= cand_[pool[i]];
        if (std::popcount(uni) != k) return false;
        bool changed = false;
        for (int c : u) {
          bool inSet = false;
          for (int i : idx) inSet |= pool[i] == c;
          if (!inSet) changed |= Eliminate(c, uni);
        }
        done = changed;
        return changed;
      });
      if (done) return true;
    }
    return false;
  }

  bool HiddenSubset(int k) {
    for (const auto& u : units_) {
      std::vector<int> vals;
      std::vector<uint32_t> where;  // positions inside the unit
      for (int val = 1; val <= n_; ++val) {
        uint32_t w = 0;
        for (size_t i = 0; i < u.size(); ++i)
          if (!v_[u[i]] && (cand_[u[i]] & Bit(val))) w |= 1u << i;
        const int cnt = std::popcount(w);
        if (cnt >= 2 && cnt <= k) vals.push_back(val), where.push_back(w);
      }
      bool done = false;
      Combos(static_cast<int>(vals.size()), k, [&](const std::vector<int>& idx) {
        uint32_t uni = 0;
        uint16_t keep = 0;
        for (int i : idx) uni |= where[i], keep |= Bit(vals[i]);
        if (std::popcount(uni) != k) return false;
        bool changed = false;
        for (size_t i = 0; i < u.size(); ++i)
          if (uni & (1u << i)) changed |= Eliminate(u[i], static_cast<uint16_t>(all_ & ~keep));
        done = changed;
        return changed;
      });
      if (done) return true;
    }
    return false;
  }

  bool Fish(int k) {
    for (int val = 1; val <= n_; ++val) {
      const uint16_t b = Bit(val);
      for (int byRow = 1; byRow >= 0; --byRow) {
        std::vector<int> bases;
        std::vector<uint32_t> covers;
        for (int line = 0; line < n_; ++line) {
          uint32_t w = 0;
          for (int i = 0; i < n_; ++i) {
            const int c = byRow ? line * n_ + i : i * n_ + line;
            if (!v_[c] && (cand_[c] & b)) w |= 1u << i;
          }
          const int cnt = std::popcount(w);
          if (cnt >= 2 && cnt <= k) bases.push_back(line), covers.push_back(w);
        }
        bool done = false;
        Combos(static_cast<int>(bases.size()), k, [&](const std::vector<int>& idx) {
          uint32_t uni = 0;
          for (int i : idx) uni |= covers[i];
          if (std::popcount(uni) != k) return false;
          bool changed = false;
          for (int line = 0; line < n_; ++line) {
            bool base = false;
            for (int i : idx) base |= bases[i] == line;
            if (base) continue;
            for (int i = 0; i < n_; ++i)
              if (uni & (1u << i)) changed |= Eliminate(byRow ? line * n_ + i : i * n_ + line, b);
          }
          done = changed;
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
      for (int a = 0; a < cells_; ++a) {
        if (!peer_[p][a] || v_[a] || std::popcount(cand_[a]) != 2) continue;
        const uint16_t sharedA = cand_[p] & cand_[a];
        if (std::popcount(sharedA) != 1) continue;
        const uint16_t z = cand_[a] & static_cast<uint16_t>(~sharedA);
        const uint16_t other = cand_[p] & static_cast<uint16_t>(~sharedA);
        for (int b = a + 1; b < cells_; ++b) {
          if (!peer_[p][b] || v_[b] || cand_[b] != (other | z)) continue;
          bool changed = false;
          for (int c = 0; c < cells_; ++c)
            if (c != a && c != b && c != p && peer_[a][c] && peer_[b][c]) changed |= Eliminate(c, z);
          if (changed) return true;
        }
      }
    }
    return false;
  }

  void Guess() {
    int best = -1;
    for (int c = 0; c < cells_; ++c)
      if (!v_[c] && (best < 0 || std::popcount(cand_[c]) < std::popcount(cand_[best]))) best = c;
    if (best >= 0) Place(best, sol_[best]);
  }

  int n_, cells_;
  uint16_t all_ = 0;
  std::vector<int> sol_;
  std::vector<std::vector<int>> units_;  // rows, columns, then boxes
  std::vector<int> boxOf_;               // unit number of each cell's box, -1 without boxes
  std::vector<std::vector<bool>> peer_;
  std::vector<int> v_;
  std::vector<uint16_t> cand_;
};

}  // namespace

int SudokuGrade::Level() const { return SudokuGrader::LevelOf(hardest); }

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
  for (int v : cells) g.givens += v != 0;
  std::vector<int> solution;
  if (SudokuCounter::CountSolutions(cells, cr, 2) != 1 || !SudokuCounter::Solve(cells, cr, solution)) return g;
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
