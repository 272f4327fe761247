// Frame cost of a Sudoku-like screen drawn offscreen, and (with --window-probe) start-up time and memory of
// the window backend.
//
//   bench_render                       Google Benchmark runs (offscreen, 540 x 960)
//   bench_render --window-probe        opens the window (PUZZLE_RENDERER and PUZZLE_FRAMEBUFFER_ACCELERATION
//                                      choose the renderer), prints time to the first shown frame and the
//                                      resident memory after 3 s of drawing; a file name after it saves
//                                      a screenshot of the window there
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/WindowRenderer.h"

using namespace plat::render;

namespace {

// 81 digit cells of a board and 9 rounded buttons with labels, at design scale.
DrawList SudokuScreen() {
  DrawList l;
  l.clearColor = {0.96f, 0.95f, 0.92f, 1};
  const float cell = 116, x0 = 18, y0 = 300;
  for (int i = 0; i < 81; ++i) {
    int r = i / 9, c = i % 9;
    RectF rc{x0 + c * cell + 2, y0 + r * cell + 2, cell - 4, cell - 4};
    l.FillRect(rc, ((r / 3 + c / 3) % 2) ? Color{1, 1, 1, 1} : Color{0.93f, 0.95f, 1, 1});
    l.Text(std::to_string((r * 3 + r / 3 + c) % 9 + 1), 64, {0.1f, 0.15f, 0.3f, 1}, rc, HAlign::Center, VAlign::Middle);
  }
  for (int i = 0; i < 9; ++i) {
    RectF b{18 + i * 116.0f, 1500, 108, 140};
    l.RoundRect(b, 24, {0.25f, 0.55f, 0.9f, 1});
    l.Text(std::to_string(i + 1), 72, {1, 1, 1, 1}, b, HAlign::Center, VAlign::Middle, false, true);
  }
  return l;
}

void BM_SudokuScreenOffscreen(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  HeadlessRenderer r({540, 960});
  DrawList l = SudokuScreen();
  r.Render(l);  // warm caches: steady frames rasterise nothing
  for (auto _ : state) r.Render(l);
  state.counters["rasterised"] = static_cast<double>(r.Stats().textRasterized);
}
BENCHMARK(BM_SudokuScreenOffscreen)->Unit(benchmark::kMillisecond);

// Every text rasterised afresh: the cost of a frame right after a resize or a language change.
void BM_SudokuScreenColdCache(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  HeadlessRenderer r({540, 960});
  DrawList l = SudokuScreen();
  for (auto _ : state) {
    r.ClearCaches();
    r.Render(l);
  }
}
BENCHMARK(BM_SudokuScreenColdCache)->Unit(benchmark::kMillisecond);

long RssKiB() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Milliseconds since the process was started by the kernel (10 ms resolution).
double SinceExecMs() {
  std::ifstream stat("/proc/self/stat"), up("/proc/uptime");
  std::string s((std::istreambuf_iterator<char>(stat)), {});
  auto close = s.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(s.substr(close + 2));
  std::string field;
  unsigned long long start = 0;
  for (int i = 3; i <= 22 && rest >> field; ++i)
    if (i == 22) start = std::stoull(field);
  double uptime = 0;
  up >> uptime;
  return uptime * 1000 - start * 1000.0 / sysconf(_SC_CLK_TCK);
}

int WindowProbe(const char* shot) {
  auto t0 = std::chrono::steady_clock::now();
  std::string err;
  auto w = WindowRenderer::Create({}, nullptr, &err);
  if (!w) {
    std::fprintf(stderr, "window failed: %s\n", err.c_str());
    return 1;
  }
  DrawList l = SudokuScreen();
  w->Render(l);
  w->Present();
  auto t1 = std::chrono::steady_clock::now();
  double sinceExec = SinceExecMs();
  std::vector<double> frames;
  bool quit = false;
  while (!quit && std::chrono::steady_clock::now() - t1 < std::chrono::seconds(3)) {
    w->PollEvents([&](const WindowEvent& e) { quit |= e.type == WindowEvent::Type::Quit; });
    auto f0 = std::chrono::steady_clock::now();
    w->Render(l);
    w->Present();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  if (shot) {
    w->Render(l);
    w->SavePNG(shot);
  }
  std::sort(frames.begin(), frames.end());
  int ww = 0, wh = 0;
  w->WindowSize(ww, wh);
  std::printf("backend=%s size=%dx%d first_frame_ms=%.1f since_exec_ms=%.0f rss_3s_mib=%.1f frame_median_ms=%.2f\n",
              w->BackendName().c_str(), ww, wh, std::chrono::duration<double, std::milli>(t1 - t0).count(), sinceExec,
              RssKiB() / 1024.0, frames.empty() ? 0.0 : frames[frames.size() / 2]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--window-probe") == 0) return WindowProbe(i + 1 < argc ? argv[i + 1] : nullptr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
