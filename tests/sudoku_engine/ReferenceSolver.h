// A plain replay of the solver's search, used to check the fast solver's results.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

// The search exactly as first written: cells in box order, ascending candidates, a stack of choice points,
// a 0 written (and the search continued) when no choice is left, and a stop at the first empty cell that
// sees two equal givens. It can take very long on puzzles with few givens, so it gives up after `budget`
// cell visits (finished() is then false).
class ReferenceSolver {
 public:
  explicit ReferenceSolver(const std::string& digits, long budget = 2000000) : budget_(budget) {
    for (int i = 0; i < 81; ++i) {
      const int row = i / 9, col = i % 9, d = digits[i] - '0';
      Cell& c = arr_[row / 3][col / 3][row % 3][col % 3];
      c.value = d;
      c.given = d > 0;
    }
  }

  std::string Result() {
    Fill();
    std::string out;
    for (int r = 0; r < 9; ++r) {
      if (r) out += ',';
      for (int c = 0; c < 9; ++c) out += static_cast<char>('0' + arr_[r / 3][c / 3][r % 3][c % 3].value);
    }
    return out;
  }
  bool finished() const { return finished_; }
  bool noAnswer = false;

 private:
  struct Cell {
    int value = 0;
    bool given = false;
  };
  struct PosValues {
    int pos = 0;  // a*1000 + b*100 + c*10 + d
    std::vector<int> values;
    bool ok = true;
    int value = 0;
  };
  Cell& At(int key) { return arr_[key / 1000][key / 100 % 10][key / 10 % 10][key % 10]; }

  PosValues GetNumber(int key) {
    const int a = key / 1000, b = key / 100 % 10, c0 = key / 10 % 10, d0 = key % 10;
    std::vector<int> cand{1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto drop = [&](int v) {
      if (v > 0) {
        auto it = std::find(cand.begin(), cand.end(), v);
        if (it != cand.end()) cand.erase(it);
      }
    };
    for (int c = 0; c < 3; ++c)
      for (int d = 0; d < 3; ++d) drop(arr_[a][b][c][d].value);
    for (int bb = 0; bb < 3; ++bb)
      for (int d = 0; d < 3; ++d) drop(arr_[a][bb][c0][d].value);
    for (int aa = 0; aa < 3; ++aa)
      for (int c = 0; c < 3; ++c) drop(arr_[aa][b][c][d0].value);
    if (!cand.empty()) {
      PosValues pv;
      pv.pos = key;
      pv.value = cand[0];
      pv.values.assign(cand.begin() + 1, cand.end());
      if (!pv.values.empty()) stack_.push_back(pv);
      return pv;
    }
    if (!stack_.empty()) {
      PosValues& top = stack_.back();
      top.ok = false;
      top.value = top.values.front();
      top.values.erase(top.values.begin());
      PosValues copy = top;
      if (top.values.empty()) stack_.pop_back();
      return copy;
    }
    return PosValues();
  }

  bool CheckSameNum(int key) {
    const int a = key / 1000, b = key / 100 % 10, c0 = key / 10 % 10, d0 = key % 10;
    std::vector<int> seen;
    auto visit = [&](const Cell& c) {
      const bool clash = c.given && std::find(seen.begin(), seen.end(), c.value) != seen.end();
      seen.push_back(c.value);
      return clash;
    };
    for (int c = 0; c < 3; ++c)
      for (int d = 0; d < 3; ++d)
        if (visit(arr_[a][b][c][d])) return true;
    seen.clear();
    for (int bb = 0; bb < 3; ++bb)
      for (int d = 0; d < 3; ++d)
        if (visit(arr_[a][bb][c0][d])) return true;
    seen.clear();
    for (int aa = 0; aa < 3; ++aa)
      for (int c = 0; c < 3; ++c)
        if (visit(arr_[aa][b][c][d0])) return true;
    return false;
  }

  static int Next(int key) {
    int p[4] = {key / 1000, key / 100 % 10, key / 10 % 10, key % 10};
    int i = 3;
    while (i >= 0 && ++p[i] == 3) p[i--] = 0;
    return i < 0 ? -1 : p[0] * 1000 + p[1] * 100 + p[2] * 10 + p[3];
  }

  void ClearAfter(int key) {
    for (int k = Next(key); k >= 0; k = Next(k))
      if (!At(k).given) At(k).value = 0;
  }

  void Fill() {
    int key = 0;
    long visits = 0;
    while (key >= 0) {
      if (++visits > budget_) return;
      if (!At(key).given) {
        if (CheckSameNum(key)) {
          noAnswer = true;
          break;
        }
        PosValues pv = GetNumber(key);
        if (!pv.ok) {
          key = pv.pos;
          ClearAfter(key);
        }
        At(key).value = pv.value;
      }
      key = Next(key);
    }
    finished_ = true;
  }

  Cell arr_[3][3][3][3];
  std::vector<PosValues> stack_;
  long budget_;
  bool finished_ = false;
};
