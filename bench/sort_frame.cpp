// Frame cost (update, the balloons' fixed-step movement, layout, draw list and offscreen drawing at 540 × 960)
// of the ordering game with six balloons drifting, spinning and bumping, built from the shipped resource.
#include <memory>

#include <benchmark/benchmark.h>

#include "minigames/core/CalGameWrap.h"
#include "minigames/sort/SortGameUI.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/Template.h"
#include "ui/windows/UIManager.h"
#include "utils/ObjectPoolManager.h"

namespace {

// Every question gets a sixth number above the others, so the six-balloon layouts are used.
class SixBalloons : public SortQuesionMgr {
 protected:
  void addNewQuesion() override {
    SortQuesionMgr::addNewQuesion();
    auto& nums = numbers_[ans.back().get()];
    auto top = ObjectPoolManager::inst().GetFromPool<FenShu>();
    *top = FenShu(1000, 0, 0);
    nums.push_back(top);
  }
};

void BM_SortGameSixBalloonsFrame(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  plat::Engine::Reset();
  plat::Application::resourcesPath(PUZZLE_RESOURCES);
  UIManager::inst().Reset();
  UIManager::inst().Init();
  plat::render::HeadlessRenderer renderer({540, 960});
  plat::Screen::SetSize(540, 960);
  plat::UICanvasRuntime::Install();
  plat::UIRenderBridge::Attach(&renderer);
  plat::Random::Seed(1);
  plat::GameObject* screen = plat::GameObject::Create("screen");
  screen->transform().sizeDelta = {1080, 1920};
  screen->AddComponent<plat::Canvas>();
  screen->AddComponent<plat::CanvasScaler>()->referenceResolution = {1080, 1920};
  plat::GameObject* res = plat::Templates::Instantiate("gameSort", screen);
  auto* wrap = res ? res->GetComponent<CalGameWrap>() : nullptr;
  auto* ui = wrap ? dynamic_cast<SortGameUI*>(wrap->gameUI1.get()) : nullptr;
  if (!ui) {
    state.SkipWithError("gameSort did not load");
    return;
  }
  ui->SetUI(nullptr, nullptr);
  ui->questionMgr = std::make_shared<SixBalloons>();
  ui->SetData(nullptr, static_cast<int32_t>(OperationGameType::Sort), static_cast<int32_t>(CalGameModeType::Extrain),
              static_cast<int32_t>(CalGameHardType::Hard));
  ui->Replay();
  // Past the show tween, so all six are moving.
  for (int frame = 0; frame < 60; ++frame) plat::Engine::inst().Step(1.0f / 60);
  int moving = 0;
  for (auto& b : ui->balls) moving += b && b->isPlaying ? 1 : 0;
  if (moving != 6) {
    state.SkipWithError("six balloons are not moving");
    return;
  }
  for (auto _ : state) plat::Engine::inst().Step(1.0f / 60);
  state.counters["balloons"] = moving;
  plat::UIRenderBridge::Detach();
  plat::UICanvasRuntime::Uninstall();
  plat::Engine::Reset();
}
BENCHMARK(BM_SortGameSixBalloonsFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
