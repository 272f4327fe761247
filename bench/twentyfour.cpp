// 24 game: classifying every ordered hand of 1..10 and dealing puzzles.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/Random.h"
#include "twentyfour/TwentyFourMgr.h"

namespace {

// All 10,000 ordered hands through Try24; "accepted" counts the solvable ones.
void BM_ClassifyAllOrderedHands(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  auto& mgr = TwentyFourMgr::inst();
  std::string expr;
  int accepted = 0;
  for (auto _ : state) {
    accepted = 0;
    for (int a = 1; a <= 10; ++a)
      for (int b = 1; b <= 10; ++b)
        for (int c = 1; c <= 10; ++c)
          for (int d = 1; d <= 10; ++d) accepted += mgr.Try24(a, b, c, d, expr);
    benchmark::DoNotOptimize(accepted);
  }
  state.counters["accepted"] = accepted;
}
BENCHMARK(BM_ClassifyAllOrderedHands)->Unit(benchmark::kMillisecond);

// The 715 hands without regard to order (a <= b <= c <= d).
void BM_ClassifyUnorderedHands(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  auto& mgr = TwentyFourMgr::inst();
  std::string expr;
  int accepted = 0, hands = 0;
  for (auto _ : state) {
    accepted = hands = 0;
    for (int a = 1; a <= 10; ++a)
      for (int b = a; b <= 10; ++b)
        for (int c = b; c <= 10; ++c)
          for (int d = c; d <= 10; ++d, ++hands) accepted += mgr.Try24(a, b, c, d, expr);
    benchmark::DoNotOptimize(accepted);
  }
  state.counters["hands"] = hands;
  state.counters["accepted"] = accepted;
}
BENCHMARK(BM_ClassifyUnorderedHands)->Unit(benchmark::kMillisecond);

// 10,000 dealt puzzles, each drawn until solvable (the log lines of every draw included).
void BM_Deal10000(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  auto& mgr = TwentyFourMgr::inst();
  plat::Random::Seed(1);
  for (auto _ : state) {
    for (int k = 0; k < 10000; ++k) {
      TwentyFourData qd = mgr.GetNewRandomLvl();
      benchmark::DoNotOptimize(qd.nums.data());
    }
  }
}
BENCHMARK(BM_Deal10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
