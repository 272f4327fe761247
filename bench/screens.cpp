// The game's own screens, headless at 540 × 960 as the game runs with --headless:
//  - start-up: from nothing to the first drawn frame that shows the main menu, building the start scene as the
//    program does (the entry and its allowances on one object). Each run is a fresh child process with a fresh
//    data folder, so every table, font and template is loaded as on a new player's first start;
//  - the frame cost of the 9 × 9 game screen with a chapter 0 puzzle open (update, layout and drawing);
//  - the frame cost of the 24 screen while a number card is being dragged.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/MainSceneWindow.h"
#include "sudoku/play/SudokuEntry.h"
#include "sudoku/play/SudokuToolLife.h"
#include "twentyfour/play/TwentyFourWindow.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;

// A fresh data folder, removed with the holder.
struct TempData {
  std::string dir;
  TempData() {
    char tmpl[] = "/tmp/bench_screens_XXXXXX";
    if (const char* d = mkdtemp(tmpl)) dir = d;
  }
  ~TempData() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

// What the game's start does before and including the start scene (see RunGame and app/main.cpp).
std::unique_ptr<plat::render::HeadlessRenderer> StartGame(const std::string& dataDir) {
  plat::Debug::SetEcho(false);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("PUZZLE_ADS_DELAY_MS", "0", 1);
  plat::Application::persistentDataPath(dataDir);
  plat::Random::Seed(1);
  plat::audio::AudioConfig ac;
  ac.driver = "dummy";
  plat::audio::AudioSystem::inst().Open(ac);
  auto renderer = std::make_unique<plat::render::HeadlessRenderer>(plat::render::HeadlessConfig{540, 960});
  plat::Screen::SetSize(540, 960);
  plat::Input::Clear();
  plat::EventSystem::inst().Reset();
  plat::UICanvasRuntime::Install();
  plat::UIRenderBridge::Attach(renderer.get());
  plat::AdsOverlay::Install();
  plat::GameObject* main = plat::GameObject::Create("Main");
  main->AddComponent<SudokuToolLife>();
  main->AddComponent<SudokuEntry>();
  return renderer;
}

// Counts template errors (an unknown component type means a game library was not linked whole).
struct TemplateErrors {
  int count = 0;
  int token;
  TemplateErrors() {
    token = plat::Debug::AddListener([this](const std::string& m, const std::string&, plat::LogType) {
      if (m.find("unknown component type") != std::string::npos) ++count;
    });
  }
  ~TemplateErrors() { plat::Debug::RemoveListener(token); }
};

bool MainMenuShown() {
  plat::GameObject* menu = plat::GameObject::Find("UIEngine/windows/mainscenewindow");
  return menu && menu->activeInHierarchy();
}

// Runs in a child process: start-up to the first drawn frame with the main menu; nanoseconds, or -1.
int64_t StartupNanos() {
  TempData data;
  TemplateErrors errors;
  const auto t0 = Clock::now();
  auto renderer = StartGame(data.dir);
  int64_t shown = -1;
  int hook = plat::Engine::inst().AddDrawHook([&] {
    if (shown < 0 && MainMenuShown())
      shown = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
  });
  for (int frame = 0; frame < 600 && shown < 0; ++frame) plat::Engine::inst().Step(kDt);
  plat::Engine::inst().RemoveHook(hook);
  return errors.count ? -1 : shown;
}

void BM_StartupToFirstMainMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("pipe failed");
      return;
    }
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      int64_t ns = StartupNanos();
      ssize_t n = write(fds[1], &ns, sizeof ns);
      _exit(n == static_cast<ssize_t>(sizeof ns) ? 0 : 1);
    }
    close(fds[1]);
    int64_t ns = -1;
    ssize_t got = pid > 0 ? read(fds[0], &ns, sizeof ns) : -1;
    close(fds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    if (got != static_cast<ssize_t>(sizeof ns) || ns < 0) {
      state.SkipWithError("the main menu was not drawn, or its templates name unknown components");
      return;
    }
    state.SetIterationTime(static_cast<double>(ns) * 1e-9);
  }
}
BENCHMARK(BM_StartupToFirstMainMenuFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_GameScreen9x9Frame(benchmark::State& state) {
  TempData data;
  TemplateErrors errors;
  plat::Engine::Reset();
  auto renderer = StartGame(data.dir);
  for (int frame = 0; frame < 30; ++frame) plat::Engine::inst().Step(kDt);
  std::shared_ptr<Sudoku> puzzle = SudokuManager::inst().GetSudoku(0, 1);
  if (!puzzle || puzzle->CR != 9) {
    state.SkipWithError("chapter 0 has no 9 x 9 puzzle 1");
    return;
  }
  MainSceneWindow::StartGame(ModeType::Cp, puzzle);
  // Past the slide-in and the pad's first layout, so only the settled screen is measured (its clock still ticks).
  for (int frame = 0; frame < 120; ++frame) plat::Engine::inst().Step(kDt);
  plat::GameObject* board = plat::GameObject::Find("UIEngine/windows/sudokuwindow/game/nine");
  if (!board || !board->activeInHierarchy() || errors.count) {
    state.SkipWithError("the 9 x 9 board is not showing, or its templates name unknown components");
    return;
  }
  for (auto _ : state) plat::Engine::inst().Step(kDt);
  plat::UIRenderBridge::Detach();
  plat::UICanvasRuntime::Uninstall();
  plat::Engine::Reset();
}
BENCHMARK(BM_GameScreen9x9Frame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_TwentyFourScreenDragFrame(benchmark::State& state) {
  TempData data;
  TemplateErrors errors;
  plat::Engine::Reset();
  auto renderer = StartGame(data.dir);
  for (int frame = 0; frame < 30; ++frame) plat::Engine::inst().Step(kDt);
  TwentyFourWindow::Open();
  for (int frame = 0; frame < 60; ++frame) plat::Engine::inst().Step(kDt);
  TwentyFourComponents* g = TwentyFourWindow::inst()->gameComponents.get();
  if (!g || g->numberDragsCurrent.empty() || errors.count) {
    state.SkipWithError("the 24 screen has no cards, or its templates name unknown components");
    return;
  }
  // Press on the first card and start dragging it; each measured frame moves it a little further.
  plat::Vec3 at = g->numberDragsCurrent[0]->transform().position();
  auto push = [](plat::InputEvent::Type t, plat::Vec3 p) {
    plat::Input::PushPointer(t, plat::Screen::CanvasToPixel({p.x, p.y}));
  };
  push(plat::InputEvent::Type::PointerDown, at);
  plat::Engine::inst().Step(kDt);
  int k = 0;
  for (auto _ : state) {
    float dx = static_cast<float>(k++ % 40) * 6.0f;
    push(plat::InputEvent::Type::PointerMove, {at.x + dx, at.y + 200, 0});
    plat::Engine::inst().Step(kDt);
  }
  if (!g->IsDragging()) state.SkipWithError("the card was not being dragged");
  push(plat::InputEvent::Type::PointerUp, at);
  plat::Engine::inst().Step(kDt);
  plat::UIRenderBridge::Detach();
  plat::UICanvasRuntime::Uninstall();
  plat::Engine::Reset();
}
BENCHMARK(BM_TwentyFourScreenDragFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
