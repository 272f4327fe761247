#include "sudoku/engine/SudokuCounter.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

// Units of one side: rows, columns, then boxes when the side has them.
struct Layout {
  int n = 0, cells = 0, units = 0;
  uint16_t all = 0;
  std::array<std::array<int, 3>, 81> unitsOf{};
  std::array<int, 81> unitCount{};
  std::array<std::array<int, 9>, 27> members{};
  explicit Layout(int side) : n(side), cells(side * side) {
    all = static_cast<uint16_t>((1u << n) - 1);
    int bh, bw;
    SudokuCounter::BoxShape(n, bh, bw);
    units = bh ? 3 * n : 2 * n;
    std::array<int, 27> fill{};
    for (int i = 0; i < cells; ++i) {
      const int r = i / n, c = i % n;
      unitsOf[i][0] = r;
      unitsOf[i][1] = n + c;
      unitCount[i] = 2;
      if (bh) unitsOf[i][unitCount[i]++] = 2 * n + (r / bh) * (n / bw) + c / bw;
      for (int k = 0; k < unitCount[i]; ++k) {
        const int u = unitsOf[i][k];
        members[u][fill[u]++] = i;
      }
    }
  }
};

const Layout& LayoutOf(int n) {
  static const std::array<Layout, 10> layouts = {Layout(2), Layout(2), Layout(2), Layout(3), Layout(4),
                                                 Layout(5), Layout(6), Layout(7), Layout(8), Layout(9)};
  return layouts[n];
}

struct State {
  std::array<uint16_t, 27> used{};
  std::array<uint8_t, 81> v{};
};

class Search {
 public:
  Search(const Layout& l, int limit, std::vector<int>* first) : l_(l), limit_(limit), first_(first) {}
  int found = 0;

  uint16_t Cand(const State& s, int i) const {
    uint16_t u = 0;
    for (int k = 0; k < l_.unitCount[i]; ++k) u |= s.used[l_.unitsOf[i][k]];
    return static_cast<uint16_t>(l_.all & ~u);
  }
  void Set(State& s, int i, int val) const {
    s.v[i] = static_cast<uint8_t>(val);
    const uint16_t b = static_cast<uint16_t>(1u << (val - 1));
    for (int k = 0; k < l_.unitCount[i]; ++k) s.used[l_.unitsOf[i][k]] |= b;
  }

  // Naked and hidden singles until nothing changes; false on a dead end.
  bool Propagate(State& s) const {
    bool changed = true;
    while (changed) {
      changed = false;
      for (int i = 0; i < l_.cells; ++i) {
        if (s.v[i]) continue;
        const uint16_t m = Cand(s, i);
        if (!m) return false;
        if (!(m & (m - 1))) {
          Set(s, i, std::countr_zero(m) + 1);
          changed = true;
        }
      }
      for (int u = 0; u < l_.units; ++u) {
        uint16_t once = 0, twice = 0;
        for (int k = 0; k < l_.n; ++k) {
          const int i = l_.members[u][k];
          if (s.v[i]) continue;
          const uint16_t m = Cand(s, i);
          twice |= once & m;
          once |= m;
        }
        const uint16_t missing = static_cast<uint16_t>(l_.all & ~s.used[u]);
        if (missing & ~once) return false;
        uint16_t singles = static_cast<uint16_t>(missing & once & ~twice);
        while (singles) {
          const int bit = std::countr_zero(singles);
          singles &= static_cast<uint16_t>(singles - 1);
          for (int k = 0; k < l_.n; ++k) {
            const int i = l_.members[u][k];
            if (s.v[i] || !(Cand(s, i) & (1u << bit))) continue;
            Set(s, i, bit + 1);
            changed = true;
            break;
          }
        }
      }
    }
    return true;
  }

  void Run(State& s) {
    if (!Propagate(s)) return;
    int best = -1, bestCount = 99;
    uint16_t bestMask = 0;
    for (int i = 0; i < l_.cells; ++i) {
      if (s.v[i]) continue;
      const uint16_t m = Cand(s, i);
      const int k = std::popcount(m);
      if (k < bestCount) {
        best = i, bestCount = k, bestMask = m;
        if (k <= 2) break;
      }
    }
    if (best < 0) {
      if (found == 0 && first_) first_->assign(s.v.begin(), s.v.begin() + l_.cells);
      ++found;
      return;
    }
    while (bestMask && found < limit_) {
      const int val = std::countr_zero(bestMask) + 1;
      bestMask &= static_cast<uint16_t>(bestMask - 1);
      State t = s;
      Set(t, best, val);
      Run(t);
    }
  }

 private:
  const Layout& l_;
  int limit_;
  std::vector<int>* first_;
};

int Count(const std::vector<int>& cells, int cr, int limit, std::vector<int>* first) {
  if (limit <= 0 || cr < 2 || cr > 9 || static_cast<int>(cells.size()) != cr * cr) return 0;
  const Layout& l = LayoutOf(cr);
  Search search(l, limit, first);
  State s;
  for (int i = 0; i < l.cells; ++i) {
    const int val = cells[i];
    if (val < 0 || val > cr) return 0;
    if (val == 0) continue;
    if (!(search.Cand(s, i) & (1u << (val - 1)))) return 0;  // clashing givens
    search.Set(s, i, val);
  }
  search.Run(s);
  return search.found;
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
  return Count(cells, cr, limit, nullptr);
}

bool SudokuCounter::Solve(const std::vector<int>& cells, int cr, std::vector<int>& solution) {
  return Count(cells, cr, 1, &solution) > 0;
}
