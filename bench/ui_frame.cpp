// Frame cost (update, layout, draw list and offscreen drawing at 540 × 960) of a screen of 81 text cells and
// 9 buttons, built from a template like the game's screens.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/Template.h"

namespace {
using plat::Json;

// Builds one template node in the shape InstantiateJson is given below; leaf nodes omit the
// children and get an empty array.
Json Node(const std::string& name, Json rect, Json comps, Json children = Json::array()) {
  return Json{{"name", name}, {"rect", rect}, {"components", comps}, {"children", children}};
}

// The node names matter: the benchmark finds its changing text through the path board/c0, so
// renaming either node breaks that lookup.
Json Screen() {
  Json cells = Json::array();
  // Row is i / 9 and column i % 9, and the parity of their sum makes a checkerboard: i = 10 is row
  // 1, column 1, sum 2, so it gets #EEF2F8 and the digit 2.
  for (int i = 0; i < 81; ++i)
    cells.push_back(Node("c" + std::to_string(i), Json{{"size", {110, 110}}},
                         Json::array({Json{{"type", "Image"}, {"color", (i / 9 + i % 9) % 2 ? "#FFFFFF" : "#EEF2F8"}},
                                      Json{{"type", "Text"},
                                           {"text", std::to_string(i % 9 + 1)},
                                           {"fontSize", 64},
                                           {"alignment", "MiddleCenter"},
                                           {"raycastTarget", false}}})));
  Json pad = Json::array();
  for (int i = 0; i < 9; ++i)
    pad.push_back(
        Node("k" + std::to_string(i), Json{{"size", {110, 140}}},
             Json::array({Json{{"type", "Image"}, {"color", "#4A7BD0"}, {"shape", "RoundedRect"}, {"cornerRadius", 24}},
                          Json{{"type", "Button"}}}),
             Json::array({Node("t", Json{{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}},
                               Json::array({Json{{"type", "Text"},
                                                 {"text", std::to_string(i + 1)},
                                                 {"fontSize", 72},
                                                 {"color", "#FFFFFF"},
                                                 {"alignment", "MiddleCenter"},
                                                 {"raycastTarget", false}}}))})));
  // The sizes leave room for one full row: nine cells with 1 between them need 9 * 110 + 8 = 998
  // of the board's 1000, and nine keys with 5 between them need 9 * 110 + 8 * 5 = 1030 of the
  // pad's 1040.
  return Node(
      "screen", Json{{"size", {1080, 1920}}},
      Json::array({Json{{"type", "Canvas"}}, Json{{"type", "CanvasScaler"}, {"referenceResolution", {1080, 1920}}},
                   Json{{"type", "Image"}, {"color", "#F6F3EC"}}}),
      Json::array(
          {Node("board", Json{{"pos", {0, 200}}, {"size", {1000, 1000}}},
                Json::array({Json{{"type", "GridLayoutGroup"}, {"cellSize", {110, 110}}, {"spacing", {1, 1}}}}), cells),
           Node("pad", Json{{"pos", {0, -600}}, {"size", {1040, 160}}},
                Json::array({Json{{"type", "HorizontalLayoutGroup"}, {"spacing", 5}}}), pad)}));
}

void BM_ScreenFrame81Cells9Buttons(benchmark::State& state) {
  plat::Debug::SetEcho(false);
  plat::Engine::Reset();
  plat::render::HeadlessRenderer renderer({540, 960});
  plat::Screen::SetSize(540, 960);
  plat::UICanvasRuntime::Install();
  plat::UIRenderBridge::Attach(&renderer);
  // Built once before the loop, so instantiating the template is not part of the timed work.
  plat::GameObject* root = plat::Templates::InstantiateJson(Screen(), "bench-screen");
  auto* clock = root->FindChild("board/c0")->GetComponent<plat::Text>();
  int frame = 0;
  for (auto _ : state) {
    // Cycles through 1 to 9, so from the second frame on the text differs from the one before; the
    // first frame writes the 1 that c0 already shows.
    clock->text(std::to_string(frame++ % 9 + 1));  // one text changes per frame, as a running clock does
    plat::Engine::inst().Step(1.0f / 60);
  }
  // Detached here because the bridge was given a pointer to the local renderer, which ends with
  // this function.
  plat::UIRenderBridge::Detach();
  plat::UICanvasRuntime::Uninstall();
  plat::Engine::Reset();
}
BENCHMARK(BM_ScreenFrame81Cells9Buttons)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
