// Sudoku engine speed: the grid generator, the solver, the solution counter (stopping at two, so each run
// proves uniqueness), the grader and the graded puzzle maker. The public puzzle lists are read from the
// shared data folder when present; without them the list benchmarks run on a few puzzles of their own.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true and read the medians.
#include "sudoku/engine/Sudoku.h"

#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/Random.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/engine/SudokuGrader.h"
#include "sudoku/engine/SudokuPuzzleMaker.h"
#include "sudoku/engine/SudokuService.h"

namespace {

// Stand-ins when a list is missing: 17-clue and harder puzzles, each with one solution.
const char* const kOwn17[] = {
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000",
    "000000012000035000000600070700000300000400800100000000000120000080000040050000600",
    "000000012003600000000007000410020000000500300700000600280000040000300500000000000",
};
const char* const kOwnHard[] = {
    "800000000003600000070090200050007000000045700000100030001000068008500010090000400",
    "000000010400000000020000000000050604008000300001090000300400200050100000000807000",
    "400000805030000000000700000020000060000080400000010000000603070500200000104000000",
    "520006000000000701300000000000400800600000050000000000041800000000030020008700000",
};

struct PuzzleList {
  std::vector<std::string> digits;  // '0' for an empty cell
  std::vector<std::vector<int>> cells;
};

PuzzleList Load(const std::string& file, const char* const* own, size_t ownCount) {
  PuzzleList l;
  std::ifstream in(std::string(PUZZLE_TEST_DATA) + "/sudoku/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 81) continue;
    line.resize(81);
    for (char& c : line)
      if (c == '.') c = '0';
    l.digits.push_back(line);
  }
  if (l.digits.empty()) l.digits.assign(own, own + ownCount);
  for (const auto& d : l.digits) {
    l.cells.emplace_back();
    for (char c : d) l.cells.back().push_back(c - '0');
  }
  return l;
}

const PuzzleList& Clue17() {
  static const PuzzleList l = Load("17clue.txt", kOwn17, std::size(kOwn17));
  return l;
}
const PuzzleList& Top1465() {
  static const PuzzleList l = Load("top1465.txt", kOwnHard, std::size(kOwnHard));
  return l;
}

// Each iteration takes the next puzzle of the list, so the reported time is per puzzle.
template <typename F>
void PerPuzzle(benchmark::State& state, const PuzzleList& list, F f) {
  plat::Debug::SetEcho(false);
  size_t i = 0;
  for (auto _ : state) {
    f(list, i);
    if (++i == list.cells.size()) i = 0;
  }
  state.counters["puzzles"] = static_cast<double>(list.cells.size());
}

void BM_Produce(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  plat::Random::Seed(1);
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SudokuFactor::inst().Produce(side));
}
BENCHMARK(BM_Produce)->Arg(4)->Arg(6)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_Service(benchmark::State& state, const PuzzleList& (*list)()) {
  PerPuzzle(state, list(), [](const PuzzleList& l, size_t i) {
    SudokuService s(l.digits[i]);
    benchmark::DoNotOptimize(s.GetResult());
  });
}
BENCHMARK_CAPTURE(BM_Service, clue17, Clue17)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Service, top1465, Top1465)->Unit(benchmark::kMicrosecond);

// The uniqueness proof: count up to two. The general variant is the search other sides use, for comparison.
void BM_Counter(benchmark::State& state, const PuzzleList& (*list)()) {
  PerPuzzle(state, list(), [](const PuzzleList& l, size_t i) {
    benchmark::DoNotOptimize(SudokuCounter::CountSolutions(l.cells[i], 9, 2));
  });
}
BENCHMARK_CAPTURE(BM_Counter, clue17, Clue17)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Counter, top1465, Top1465)->Unit(benchmark::kMicrosecond);

void BM_CounterGeneral(benchmark::State& state, const PuzzleList& (*list)()) {
  PerPuzzle(state, list(), [](const PuzzleList& l, size_t i) {
    benchmark::DoNotOptimize(SudokuCounter::CountSolutionsGeneral(l.cells[i], 9, 2, nullptr));
  });
}
BENCHMARK_CAPTURE(BM_CounterGeneral, clue17, Clue17)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CounterGeneral, top1465, Top1465)->Unit(benchmark::kMicrosecond);

void BM_Grade(benchmark::State& state, const PuzzleList& (*list)()) {
  PerPuzzle(state, list(),
            [](const PuzzleList& l, size_t i) { benchmark::DoNotOptimize(SudokuGrader::Grade(l.cells[i], 9)); });
}
BENCHMARK_CAPTURE(BM_Grade, clue17, Clue17)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Grade, top1465, Top1465)->Unit(benchmark::kMicrosecond);

void BM_RandomGrid(benchmark::State& state) {
  plat::Random::Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(SudokuCounter::RandomGrid(9));
}
BENCHMARK(BM_RandomGrid)->Unit(benchmark::kMicrosecond);

// One graded unique 9x9 puzzle, any grade (arg 0), or the first of grade level 1, 2 or 3.
void BM_MakeGraded(benchmark::State& state) {
  plat::Random::Seed(1);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SudokuPuzzleMaker::MakeGraded(level, 9));
}
BENCHMARK(BM_MakeGraded)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_SetRandomKowned(benchmark::State& state) {
  plat::Random::Seed(2);
  Sudoku s;
  s.Load(SudokuFactor::inst().Produce(9));
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    s.SetRandomKowned(count);
    benchmark::DoNotOptimize(s.kownedIndex.data());
  }
}
BENCHMARK(BM_SetRandomKowned)->Arg(19)->Arg(49)->Arg(71);

// Dealing a 9x9 puzzle as the daily and endless modes do: a grid, a random draw of `count` shown cells,
// and (second argument 1) the cells added until it has one solution. Counter "added": cells added per deal.
void BM_DealPuzzle(benchmark::State& state) {
  plat::Random::Seed(3);
  const int count = static_cast<int>(state.range(0));
  const bool unique = state.range(1) != 0;
  double added = 0;
  Sudoku s;
  for (auto _ : state) {
    s.Load(SudokuFactor::inst().Produce(9));
    if (unique)
      added += s.SetUniqueRandomKowned(count);
    else
      s.SetRandomKowned(count);
    benchmark::DoNotOptimize(s.kownedIndex.data());
  }
  state.counters["added"] = benchmark::Counter(added, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DealPuzzle)->ArgsProduct({{19, 30, 36, 49, 71}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
