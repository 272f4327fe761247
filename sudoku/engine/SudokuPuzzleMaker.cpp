#include "sudoku/engine/SudokuPuzzleMaker.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/Random.h"
#include "sudoku/engine/SudokuCounter.h"

std::vector<int> SudokuPuzzleMaker::Minimise(const std::vector<int>& solution, int cr) {
  std::vector<int> cells = solution;
  const int n = static_cast<int>(cells.size());
  if (cr < 2 || cr > 9 || n != cr * cr) return cells;
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  for (int i = n - 1; i > 0; --i) std::swap(order[i], order[plat::Random::Range(0, i + 1)]);
  // The puzzle stays unique while every removed cell is forced by the rest: a solution of the smaller
  // puzzle that keeps the cell's value is a solution of the larger one, which has only one.
  int bh, bw;
  SudokuCounter::BoxShape(cr, bh, bw);
  const unsigned all = (1u << cr) - 1;
  for (int i : order) {
    cells[i] = 0;
    // Most early removals leave a cell whose row, column and box givens rule out every other value; that
    // needs no search.
    const int r = i / cr, c = i % cr;
    unsigned seen = 0;
    for (int k = 0; k < cr; ++k) {
      if (cells[r * cr + k]) seen |= 1u << (cells[r * cr + k] - 1);
      if (cells[k * cr + c]) seen |= 1u << (cells[k * cr + c] - 1);
    }
    if (bh)
      for (int rr = r / bh * bh; rr < r / bh * bh + bh; ++rr)
        for (int cc = c / bw * bw; cc < c / bw * bw + bw; ++cc)
          if (cells[rr * cr + cc]) seen |= 1u << (cells[rr * cr + cc] - 1);
    if ((seen | (1u << (solution[i] - 1))) == all && !(seen & (1u << (solution[i] - 1)))) continue;
    if (SudokuCounter::SolvableWithout(cells, cr, i, solution[i])) cells[i] = solution[i];
  }
  return cells;
}

int SudokuPuzzleMaker::ShowUntilUnique(const std::vector<int>& solution, int cr, std::vector<int>& shown) {
  const int n = cr * cr;
  if (cr < 2 || cr > 9 || static_cast<int>(solution.size()) != n) return -1;
  for (int i : shown)
    if (i < 0 || i >= n) return -1;
  for (int v : solution)
    if (v < 1 || v > cr) return -1;
  if (SudokuCounter::CountSolutions(solution, cr, 1) != 1) return -1;
  std::vector<int> cells(n, 0);
  for (int i : shown) cells[i] = solution[i];

  // The added cells are drawn from a source seeded by the puzzle itself, not the shared one: everything the
  // shared source deals after this puzzle (the next level's grid and draw) stays what it was.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  auto mix = [&state](uint64_t v) { state ^= v + 0x9E3779B97F4A7C15ull + (state << 6) + (state >> 2); };
  for (int v : solution) mix(static_cast<uint64_t>(v));
  for (int i : shown) mix(static_cast<uint64_t>(i) + 100);
  auto next = [&state]() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };

  int added = 0;
  std::vector<int> first, second, differ;
  while (SudokuCounter::FirstTwoSolutions(cells, cr, first, second) > 1) {
    differ.clear();
    for (int i = 0; i < n; ++i)
      if (first[i] != second[i]) differ.push_back(i);
    // Two solutions differ only in empty cells, and the solution's value in such a cell leaves out at
    // least one of them, so every round removes an ambiguity and the loop ends.
    const int i = differ[static_cast<size_t>(next() % differ.size())];
    cells[i] = solution[i];
    shown.push_back(i);
    ++added;
  }
  return added;
}

SudokuMadePuzzle SudokuPuzzleMaker::MakeGraded(int level, int cr, int maxTries) {
  if (cr < 2 || cr > 9) cr = 9;
  SudokuMadePuzzle best;
  best.cr = cr;
  int bestGap = 1 << 30;
  for (int t = 1; t <= (level == 0 ? 1 : std::max(1, maxTries)); ++t) {
    SudokuMadePuzzle p;
    p.cr = cr;
    p.solution = SudokuCounter::RandomGrid(cr);
    p.givens = Minimise(p.solution, cr);
    p.grade = SudokuGrader::Grade(p.givens, cr);
    p.tries = t;
    p.matched = level == 0 || p.grade.Level() == level;
    if (p.matched) return p;
    const int gap = std::abs(p.grade.Level() - level);
    if (gap < bestGap) bestGap = gap, best = std::move(p);
  }
  best.tries = std::max(1, maxTries);
  return best;
}
