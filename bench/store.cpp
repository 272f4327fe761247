// The text data store's round trip: a chapter progress record of realistic size written through the store
// (layout, crash-safe write) and read back (join, escape resolution, parse).
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "framework/data/FromJson.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace {

// A chapter file as the Sudoku progress writes it: index, unlock mark and one record per puzzle with the
// shown cells, time, lives, tips and score. `puzzles` records of 9 x 9 boards.
JsonData ChapterRecord(int puzzles) {
  JsonData doc = JsonData::object();
  doc["index"] = 3;
  doc["unlockIndex"] = puzzles - 1;
  JsonData list = JsonData::array();
  for (int p = 0; p < puzzles; ++p) {
    JsonData r = JsonData::object();
    r["index"] = p;
    std::string kowned;
    for (int c = 0; c < 81; c += 2) kowned += (kowned.empty() ? "" : ",") + std::to_string(c);
    r["kowned"] = kowned;
    r["time"] = 300 + p;
    r["life"] = 3;
    r["tools"] = 2;
    r["score"] = 4100;
    r["bestTime"] = 280 + p;
    r["isWin"] = p % 2 == 0;
    list.push_back(std::move(r));
  }
  doc["sudokus"] = std::move(list);
  doc["name"] = "第四章";
  return doc;
}

struct TempData {
  TempData() {
    plat::Debug::SetEcho(false);
    dir = std::filesystem::temp_directory_path() / ("bench_store_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    plat::Application::persistentDataPath(dir.string());
  }
  ~TempData() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

void BM_StoreRoundTrip(benchmark::State& state) {
  TempData tmp;
  const JsonData doc = ChapterRecord(static_cast<int>(state.range(0)));
  const std::string folder = tmp.dir.string() + "/Data/Sudoku/";
  size_t bytes = 0;
  for (auto _ : state) {
    if (!FromJson::SaveFromJsonData("cp_3", doc, folder, FromJson::MODE_COVER, "\n")) state.SkipWithError("write");
    auto back = FromJson::LoadAsJsonDataFromResources("Data/Sudoku/cp_3", false, false);
    benchmark::DoNotOptimize(back);
  }
  bytes = std::filesystem::file_size(tmp.dir / "Data/Sudoku/cp_3.txt");
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StoreRoundTrip)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The in-memory part alone (text form, layout, verification parse), without the disk and fsync.
void BM_StoreTextForm(benchmark::State& state) {
  const JsonData doc = ChapterRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = FromJson::ToStoreText(doc);
    auto lines = FromJson::ToLines(text);
    std::string body;
    for (const auto& l : lines) body += l + "\n";
    auto back = FromJson::ParseStoreFile(body);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_StoreTextForm)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
