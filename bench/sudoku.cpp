// Generator, solver and given-cell drawing of the Sudoku engine.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/engine/SudokuService.h"

namespace {

std::vector<std::string> Top1465() {
  std::vector<std::string> out;
  std::ifstream in(PUZZLE_SHARED_DATA "/sudoku/top1465.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 81) continue;
    line.resize(81);
    for (char& c : line)
      if (c == '.') c = '0';
    out.push_back(line);
  }
  return out;
}

void BM_Produce(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  plat::Random::Seed(1);
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SudokuFactor::inst().Produce(side));
}
BENCHMARK(BM_Produce)->Arg(9)->Arg(6)->Arg(4)->Unit(benchmark::kMicrosecond);

// One pass over the whole list per iteration.
void BM_SolveTop1465(benchmark::State& state) {
  static const std::vector<std::string> puzzles = Top1465();
  if (puzzles.empty()) {
    state.SkipWithError("top1465.txt not present");
    return;
  }
  for (auto _ : state)
    for (const auto& p : puzzles) {
      SudokuService s(p);
      benchmark::DoNotOptimize(s.GetResult());
    }
  state.counters["s_per_puzzle"] = benchmark::Counter(static_cast<double>(state.iterations() * puzzles.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveTop1465)->Unit(benchmark::kMillisecond);

// Uniqueness check as used when making puzzles.
void BM_CountTop1465(benchmark::State& state) {
  static const std::vector<std::string> puzzles = Top1465();
  if (puzzles.empty()) {
    state.SkipWithError("top1465.txt not present");
    return;
  }
  std::vector<std::vector<int>> cells;
  for (const auto& p : puzzles) {
    cells.emplace_back();
    for (char c : p) cells.back().push_back(c - '0');
  }
  for (auto _ : state)
    for (const auto& c : cells) benchmark::DoNotOptimize(SudokuCounter::CountSolutions(c, 9, 2));
}
BENCHMARK(BM_CountTop1465)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
