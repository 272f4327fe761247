// Frame driver and object pool costs.
#include <benchmark/benchmark.h>

#include "framework/core/GameElement.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "utils/ObjectPoolManager.h"

namespace {
// Its updates only bump a counter, so the measured time is mostly the engine's cost of reaching
// each component.
struct Ticker : GameElement {
  PLAT_COMPONENT(Ticker)
 public:
  int n = 0;
  void DoUpdate() override { ++n; }
  void DoFixedUpdate() override { ++n; }
};

void BM_FrameDriver10kComponents(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  plat::Engine::Reset();
  // 100 parents with 100 children each give 10,000 tickers; the parents carry none. Building them
  // stays outside the timed loop.
  for (int i = 0; i < 100; ++i) {
    auto* parent = plat::GameObject::Create("p" + std::to_string(i));
    for (int j = 0; j < 100; ++j) plat::GameObject::Create("c", parent)->AddComponent<Ticker>();
  }
  for (auto _ : state) plat::Engine::inst().Step(1.0f / 60);
  plat::Engine::Reset();
}
BENCHMARK(BM_FrameDriver10kComponents)->Unit(benchmark::kMicrosecond);

struct Record {
  int a[8] = {};
};

void BM_PoolGetReturn(benchmark::State& state) {
  auto& pool = ObjectPoolManager::inst();
  pool.CleanAllObjs<Record>();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(pool.GetFromPool<Record>());
    // Handing the records back each round lets the next round reuse them, so one iteration
    // measures 100 gets plus one bulk return.
    pool.ReturnAllObjes<Record>();
  }
}
BENCHMARK(BM_PoolGetReturn);
}  // namespace

BENCHMARK_MAIN();
