#include "sudoku/engine/SudokuService.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "platform/Log.h"

// The search this class answers for is a plain depth-first search over the cells in visiting order with an
// explicit stack of choice points: the first empty cell gets its smallest candidate; a cell without
// candidates sends it back to the latest cell with an untried one; when no choice is left the dead cell is
// written as 0 and the search simply goes on with the cells after it; and it stops at the first empty cell
// whose box, row or column shows two equal givens. Its outcome is computed here without replaying it:
//  - Up to the stopping cell (or the end), the cells form segments. For a segment the search ends either
//    at the first solution of the segment in visiting order (found below by a pruned search that still
//    branches on the first empty cell with ascending values, so it reaches the same first solution), or,
//    when the segment has none, on the path where every cell took its largest candidate (the last branch
//    of an exhausted search), up to its first dead cell, which stays 0; the next segment starts after it.
namespace {

constexpr uint16_t kAll = 0x1FF;

struct Cells {
  // Visiting order: position k of the search -> cell index row * 9 + column.
  std::array<int, 81> order{};
  std::array<int, 81> rank{};                  // inverse of order
  std::array<std::array<int, 3>, 81> units{};  // row, column, box unit numbers (0-8, 9-17, 18-26)
  std::array<std::array<int, 9>, 27> members{};
  Cells() {
    int k = 0;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        for (int c = 0; c < 3; ++c)
          for (int d = 0; d < 3; ++d) {
            const int cell = (3 * a + c) * 9 + 3 * b + d;
            order[k] = cell;
            rank[cell] = k++;
          }
    std::array<int, 27> fill{};
    for (int cell = 0; cell < 81; ++cell) {
      const int r = cell / 9, c = cell % 9;
      units[cell] = {r, 9 + c, 18 + 3 * (r / 3) + c / 3};
      for (int u : units[cell]) members[u][fill[u]++] = cell;
    }
  }
};
const Cells& Geometry() {
  static const Cells g;
  return g;
}

// Candidate state of one segment search.
struct State {
  std::array<uint16_t, 27> used{};
  std::array<uint8_t, 81> v{};
  uint16_t Cand(int cell) const {
    const auto& u = Geometry().units[cell];
    return static_cast<uint16_t>(kAll & ~(used[u[0]] | used[u[1]] | used[u[2]]));
  }
  void Set(int cell, int val) {
    v[cell] = static_cast<uint8_t>(val);
    const uint16_t b = static_cast<uint16_t>(1u << (val - 1));
    for (int u : Geometry().units[cell]) used[u] |= b;
  }
};

struct SegmentSearch {
  std::array<bool, 81> required{};   // empty cells this segment must fill
  std::vector<int> requiredInOrder;  // the same, in visiting order
  std::array<bool, 27> complete{};   // units whose nine cells all end up filled with distinct values

  // Fills only the required cells; false when propagation finds a dead end.
  bool Propagate(State& s) const {
    const auto& g = Geometry();
    bool changed = true;
    while (changed) {
      changed = false;
      for (int cell : requiredInOrder) {
        if (s.v[cell]) continue;
        const uint16_t m = s.Cand(cell);
        if (!m) return false;
        if (!(m & (m - 1))) {
          s.Set(cell, std::countr_zero(m) + 1);
          changed = true;
        }
      }
      for (int u = 0; u < 27; ++u) {
        if (!complete[u]) continue;
        uint16_t once = 0, twice = 0;
        for (int cell : g.members[u]) {
          if (s.v[cell]) continue;
          const uint16_t m = s.Cand(cell);
          twice |= once & m;
          once |= m;
        }
        const uint16_t missing = static_cast<uint16_t>(kAll & ~s.used[u]);
        if (missing & ~once) return false;
        uint16_t singles = static_cast<uint16_t>(missing & once & ~twice);
        while (singles) {
          const int bit = std::countr_zero(singles);
          singles &= static_cast<uint16_t>(singles - 1);
          for (int cell : g.members[u]) {
            if (s.v[cell] || !(s.Cand(cell) & (1u << bit))) continue;
            s.Set(cell, bit + 1);
            changed = true;
            break;
          }
          // When the value lost its last place to a placement just made, the next pass fails the unit.
        }
      }
    }
    return true;
  }

  bool First(State& s) const {
    if (!Propagate(s)) return false;
    int branch = -1;
    for (int cell : requiredInOrder)
      if (!s.v[cell]) {
        branch = cell;
        break;
      }
    if (branch < 0) return true;
    uint16_t m = s.Cand(branch);
    while (m) {
      const int val = std::countr_zero(m) + 1;
      m &= static_cast<uint16_t>(m - 1);
      State t = s;
      t.Set(branch, val);
      if (First(t)) {
        s = t;
        return true;
      }
    }
    return false;
  }
};

}  // namespace

SudokuService::SudokuService(const std::string& numStr) {
  std::string s;
  for (char ch : numStr)
    if (ch != ',') s += ch;
  if (s.size() != 81) throw std::invalid_argument("初始数独错误，必须是81个数字");
  for (char ch : s)
    if (ch < '0' || ch > '9') throw std::invalid_argument(std::string("not a digit: '") + ch + "'");
  GetArray(s);
}

SudokuService::SudokuService(const SudokuGrid& grid) {
  if (grid.size() != 9) throw std::invalid_argument("初始数独错误，必须是81个数字");
  std::string s;
  for (const auto& row : grid) {
    if (row.size() != 9) throw std::invalid_argument("初始数独错误，必须是81个数字");
    for (int v : row) {
      if (v < 0 || v > 9) throw std::invalid_argument("初始数独错误，必须是81个数字");
      s += static_cast<char>('0' + v);
    }
  }
  GetArray(s);
}

void SudokuService::GetArray(const std::string& defVal) {
  for (int i = 0; i < 81; ++i) {
    const int row = i / 9, column = i % 9, digit = defVal[i] - '0';
    Number& n = pArr[row / 3][column / 3][row % 3][column % 3];
    n.Value = digit;
    n.Default = digit > 0;
  }
}

void SudokuService::FillArray() {
  const auto& g = Geometry();
  State s;
  std::array<bool, 27> clash{};  // unit with two equal givens
  for (int u = 0; u < 27; ++u) {
    uint16_t seen = 0;
    for (int cell : g.members[u]) {
      if (!IsGiven(cell)) continue;
      const uint16_t b = static_cast<uint16_t>(1u << (At(cell) - 1));
      if (seen & b) clash[u] = true;
      seen |= b;
    }
  }
  for (int cell = 0; cell < 81; ++cell)
    if (IsGiven(cell)) s.Set(cell, At(cell));

  // The search stops at the first empty cell that sees a clash; cells from there on stay empty.
  int end = 81;
  for (int k = 0; k < 81 && end == 81; ++k) {
    const int cell = g.order[k];
    if (IsGiven(cell)) continue;
    for (int u : g.units[cell])
      if (clash[u]) end = k;
  }

  std::array<bool, 81> zeroed{};
  int start = 0;
  while (start < end) {
    SegmentSearch seg;
    for (int k = start; k < end; ++k) {
      const int cell = g.order[k];
      if (!IsGiven(cell)) {
        seg.required[cell] = true;
        seg.requiredInOrder.push_back(cell);
      }
    }
    for (int u = 0; u < 27; ++u) {
      bool ok = !clash[u];
      for (int cell : g.members[u])
        if (zeroed[cell] || (!IsGiven(cell) && g.rank[cell] >= end)) ok = false;
      seg.complete[u] = ok;
    }
    State t = s;
    if (seg.First(t)) {
      s = t;
      break;
    }
    // No solution of this segment: the search ends on its last branch, where each cell took its largest
    // candidate, and leaves that branch's first dead cell empty.
    int next = end;
    for (int k = start; k < end; ++k) {
      const int cell = g.order[k];
      if (IsGiven(cell)) continue;
      const uint16_t m = s.Cand(cell);
      if (!m) {
        zeroed[cell] = true;
        next = k + 1;
        break;
      }
      s.Set(cell, 16 - std::countl_zero(m));
    }
    start = next;
  }

  full_ = true;
  for (int cell = 0; cell < 81; ++cell) {
    At(cell) = s.v[cell];
    if (!s.v[cell]) full_ = false;
  }
  for (int u = 0; u < 27; ++u)
    if (clash[u]) iNoAnswer = true;  // also a clash inside a unit with no empty cell to notice it
}

std::string SudokuService::GetResult() {
  if (!solved_) {
    solved_ = true;
    FillArray();
  }
  std::string out;
  for (int r = 0; r < 9; ++r) {
    if (r) out += ',';
    for (int c = 0; c < 9; ++c) out += static_cast<char>('0' + At(r * 9 + c));
  }
  return out;
}

bool SudokuService::PrintResult() {
  std::string r = GetResult();
  if (full_ && !iNoAnswer) {
    std::string digits;
    for (char ch : r)
      if (ch != ',') digits += ch;
    plat::Debug::Log(digits);
    return true;
  }
  plat::Debug::Log("该数独无解!");
  return false;
}
