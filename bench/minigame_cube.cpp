// Frame cost of the cube-counting game screen, headless at 540 x 960 as the game runs with --headless: the
// single-player panel with the cube game at difficulty 3 showing a picture of 37 cubes (update, layout and
// drawing of one frame).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "minigames/core/OtherGamePanel.h"
#include "minigames/core/logic/CalGameTypes.h"
#include "minigames/cube/CalCubeGameUI.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/AdsOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RenderBridge.h"
#include "sudoku/play/SudokuEntry.h"
#include "sudoku/play/SudokuToolLife.h"

namespace {
constexpr float kDt = 1.0f / 60;

void BM_CubeGameScreenFrame(benchmark::State& state) {
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("bench_cube_" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  plat::Debug::SetEcho(false);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("PUZZLE_ADS_DELAY_MS", "0", 1);
  plat::Application::persistentDataPath(data.string());
  plat::Random::Seed(1);
  plat::audio::AudioConfig ac;
  ac.driver = "dummy";
  plat::audio::AudioSystem::inst().Open(ac);
  plat::Engine::Reset();
  plat::render::HeadlessRenderer renderer(plat::render::HeadlessConfig{540, 960});
  plat::Screen::SetSize(540, 960);
  plat::Input::Clear();
  plat::EventSystem::inst().Reset();
  plat::UICanvasRuntime::Install();
  plat::UIRenderBridge::Attach(&renderer);
  plat::AdsOverlay::Install();
  plat::GameObject* main = plat::GameObject::Create("Main");
  main->AddComponent<SudokuToolLife>();
  main->AddComponent<SudokuEntry>();
  for (int frame = 0; frame < 30; ++frame) plat::Engine::inst().Step(kDt);

  OtherGamePanel* panel = OtherGamePanel::inst();
  if (panel)
    panel->SetDataAndShow(static_cast<int32_t>(OperationGameType::CalCube),
                          static_cast<int32_t>(CalGameModeType::Extrain), 3);
  auto* ui = panel ? dynamic_cast<CalCubeGameUI*>(panel->gameUI.get()) : nullptr;
  if (!ui) {
    state.SkipWithError("the single-player panel did not load the cube game");
    return;
  }
  // The largest kind of picture at this difficulty, so every run draws the same 37 cubes.
  auto smd = ui->questionMgr->GetAns(ui->qIndex);
  smd->ext = nlohmann::ordered_json::parse("[[6, 4, 4, 2, 1, 1], [6, 4], [5, 4]]");
  ui->setQuesion();
  // Past the panel's slide-in, so only the settled screen is measured.
  for (int frame = 0; frame < 120; ++frame) plat::Engine::inst().Step(kDt);
  int shown = 0;
  for (int i = 0; ui->cubeParent && i < ui->cubeParent->childCount(); ++i)
    shown += ui->cubeParent->GetChild(i)->activeInHierarchy();
  if (shown != 37 || !panel->gameObject()->activeInHierarchy()) {
    state.SkipWithError("the panel is not showing the 37 cubes");
    return;
  }

  for (auto _ : state) plat::Engine::inst().Step(kDt);

  plat::UIRenderBridge::Detach();
  plat::UICanvasRuntime::Uninstall();
  plat::Engine::Reset();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_CubeGameScreenFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
