#include "platform/ui/GameMain.h"

#include <atomic>
#include <csignal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ads/MobileAds.h"
#include "platform/audio/Audio.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/AdsOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/ScriptRunner.h"
#include "platform/ui/Template.h"

namespace plat {

std::string UsageText() {
  return "usage: puzzlegame [--headless] [--data DIR] [--resources DIR] [--seed N] [--script FILE]\n"
         "                  [--fixed-dt SECONDS] [--frames N] [--shots DIR] [--gallery] [--size WxH]\n";
}

Options ParseCommandLine(int argc, char** argv) {
  Options o;
  auto fail = [&o](const std::string& m) {
    if (o.error.empty()) o.error = m;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        fail(a + " needs a value");
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--gallery") {
      o.gallery = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data") {
      value(o.dataDir);
    } else if (a == "--resources") {
      value(o.resourcesDir);
    } else if (a == "--script") {
      value(o.script);
    } else if (a == "--shots") {
      value(o.shotsDir);
    } else if (a == "--seed") {
      if (value(v)) {
        char* end = nullptr;
        unsigned long long n = std::strtoull(v.c_str(), &end, 10);
        if (v.empty() || *end || v[0] == '-') fail("--seed needs a non-negative integer, not \"" + v + "\"");
        else o.seed = n;
      }
    } else if (a == "--fixed-dt") {
      if (value(v)) {
        char* end = nullptr;
        double d = std::strtod(v.c_str(), &end);
        if (v.empty() || *end || !(d > 0) || d > 1) fail("--fixed-dt needs seconds in (0, 1], not \"" + v + "\"");
        else o.fixedDt = static_cast<float>(d);
      }
    } else if (a == "--frames") {
      if (value(v)) {
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        if (v.empty() || *end || n <= 0) fail("--frames needs a positive integer, not \"" + v + "\"");
        else o.frames = n;
      }
    } else if (a == "--size") {
      if (value(v)) {
        int w = 0, h = 0;
        char x = 0;
        if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w < 16 || h < 16 || w > 8192 ||
            h > 8192)
          fail("--size needs WIDTHxHEIGHT, not \"" + v + "\"");
        else {
          o.width = w;
          o.height = h;
        }
      }
    } else {
      fail("unknown option \"" + a + "\"");
    }
  }
  return o;
}

bool BuildGallery() {
  GameObject* g = Templates::Instantiate("UI/gallery");
  return g != nullptr;
}

namespace {
void Feed(const render::WindowEvent& e, render::WindowRenderer* win) {
  using W = render::WindowEvent::Type;
  InputEvent ie;
  ie.pointerId = e.pointerId;
  ie.pos = {e.x, e.y};
  switch (e.type) {
    case W::Quit:
      Application::Quit();
      return;
    case W::Resized: {
      int w = 0, h = 0;
      win->LogicalSize(w, h);
      Screen::SetSize(w, h);
      return;
    }
    // A desktop window losing focus is treated as a phone app leaving the foreground: it pauses (and saves).
    case W::FocusGained:
      Engine::inst().SendApplicationPause(false);
      Engine::inst().SendApplicationFocus(true);
      return;
    case W::FocusLost:
      Engine::inst().SendApplicationFocus(false);
      Engine::inst().SendApplicationPause(true);
      return;
    case W::Minimized:
      Engine::inst().SendApplicationPause(true);
      return;
    case W::Restored:
      Engine::inst().SendApplicationPause(false);
      return;
    case W::PointerDown:
      ie.type = InputEvent::Type::PointerDown;
      break;
    case W::PointerUp:
      ie.type = InputEvent::Type::PointerUp;
      break;
    case W::PointerMove:
      ie.type = InputEvent::Type::PointerMove;
      break;
    case W::Wheel:
      ie.type = InputEvent::Type::Wheel;
      // One wheel notch scrolls a row's worth of canvas units.
      ie.wheel = {e.wheelX * 60, e.wheelY * 60};
      break;
    case W::KeyDown:
    case W::KeyUp:
      ie.type = e.type == W::KeyDown ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      ie.key = KeyFromName(e.key);
      if (ie.key == Key::None) return;
      break;
    case W::Text:
      ie.type = InputEvent::Type::Text;
      ie.text = e.text;
      break;
  }
  Input::Push(ie);
}
}  // namespace

namespace {
std::atomic<bool> g_stopSignal{false};
extern "C" void OnStopSignal(int) { g_stopSignal = true; }
}  // namespace

std::function<GameObject*()>& ScriptTopScreen() {
  static std::function<GameObject*()> f;
  return f;
}

namespace {
// PUZZLE_STARTUP_REPORT=1: wall-clock marks of the start-up phases on stderr, for measurements.
bool StartupReport() {
  static const bool on = [] {
    const char* rep = std::getenv("PUZZLE_STARTUP_REPORT");
    return rep && rep[0] == '1';
  }();
  return on;
}
double EpochMs() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}
void StartupMark(const char* phase) {
  if (StartupReport()) std::fprintf(stderr, "start-up: %s at %.1f ms\n", phase, EpochMs());
}
}  // namespace

int RunGame(const Options& opt, std::function<void()> buildStartScene) {
  StartupMark("game entered");
  if (opt.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (!opt.error.empty()) {
    std::fprintf(stderr, "puzzlegame: %s\n%s", opt.error.c_str(), UsageText().c_str());
    return 2;
  }
  if (!opt.resourcesDir.empty()) Application::resourcesPath(opt.resourcesDir);
  if (!opt.dataDir.empty()) Application::persistentDataPath(opt.dataDir);
  if (opt.seed) Random::Seed(*opt.seed);

  ScriptRunner runner;
  bool scripted = !opt.script.empty();
  if (scripted) {
    std::string err;
    if (!runner.LoadFile(opt.script, &err)) {
      std::fprintf(stderr, "puzzlegame: %s\n", err.c_str());
      return 2;
    }
  }

  auto images = std::make_shared<render::ImageStore>();
  std::unique_ptr<render::Renderer> renderer;
  render::WindowRenderer* window = nullptr;
  // Opening a window is the slowest step of the start (the display connection and the input method's
  // tables), so it runs on its own thread while this one builds the start scene. Nothing else touches the
  // display until the window is handed over below.
  std::future<std::pair<std::unique_ptr<render::WindowRenderer>, std::string>> opening;
  if (opt.headless) {
    // Before the audio system's first use, which opens the default device (on the first sound played).
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto h = std::make_unique<render::HeadlessRenderer>(render::HeadlessConfig{opt.width, opt.height}, images);
    if (!h->Ok()) {
      std::fprintf(stderr, "puzzlegame: offscreen renderer failed: %s\n", h->Error().c_str());
      return 2;
    }
    renderer = std::move(h);
  } else {
    render::WindowConfig wc;
    wc.title = Application::productName();
    wc.width = opt.width;
    wc.height = opt.height;
    opening = std::async(std::launch::async, [wc, images] {
      std::string err;
      auto w = render::WindowRenderer::Create(wc, images, &err);
      return std::make_pair(std::move(w), std::move(err));
    });
  }
  Screen::SetSize(opt.width, opt.height);  // a window may report another size once open

  Input::Clear();
  EventSystem::inst().Reset();
  UICanvasRuntime::Install();
  UIRenderBridge::Prepare(images);
  if (renderer) UIRenderBridge::Attach(renderer.get());
  AdsOverlay::Install();

  int reportHook = 0;
  if (StartupReport()) {
    reportHook = Engine::inst().AddDrawHook([&reportHook] {
      std::fprintf(stderr, "first frame shown at %lld ms\n", static_cast<long long>(EpochMs()));
      Engine::inst().RemoveHook(reportHook);
    });
  }

  int code = 0;
  if (opt.gallery || runner.scene() == "gallery") {
    if (!BuildGallery()) code = 2;
  } else if (buildStartScene) {
    buildStartScene();
  }
  StartupMark("start scene built");

  if (opening.valid()) {
    // Still waiting for the window: rasterise the start screen's texts meanwhile, so its first frame is quicker.
    if (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) UIRenderBridge::WarmUp();
    auto [w, err] = opening.get();
    if (!w) {
      std::fprintf(stderr, "puzzlegame: cannot open a window: %s (try --headless)\n", err.c_str());
      UIRenderBridge::Detach();
      UICanvasRuntime::Uninstall();
      Engine::Reset();
      return 2;
    }
    int lw = 0, lh = 0;
    w->LogicalSize(lw, lh);
    Screen::SetSize(lw, lh);
    window = w.get();
    renderer = std::move(w);
    UIRenderBridge::Attach(renderer.get());
  }
  StartupMark("output ready");

  if (scripted) {
    runner.shotsDir = opt.shotsDir;
    render::Renderer* r = renderer.get();
    runner.screenshot = [r](const std::string& path) { return r->SavePNG(path); };
  }

  if (scripted) runner.topScreen = ScriptTopScreen();
  if (scripted)
    runner.windowEvent = [window](const std::string& name) {
      using W = render::WindowEvent::Type;
      render::WindowEvent e;
      e.type = name == "focus-lost"     ? W::FocusLost
               : name == "focus-gained" ? W::FocusGained
               : name == "hidden"       ? W::Minimized
                                        : W::Restored;
      Feed(e, window);
    };
  // Asked to stop from outside (SIGTERM, Ctrl-C, the session ending): quit through the normal path, which saves.
  g_stopSignal = false;
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGHUP, OnStopSignal);

  long frames = 0;
  auto poll = [&]() -> bool {
    if (g_stopSignal) Application::Quit();
    if (window) window->PollEvents([window](const render::WindowEvent& e) { Feed(e, window); });
    if (scripted) runner.Tick();
    // A full-screen ad takes the focus from the game and gives it back when it closes, as on a phone.
    for (bool focused : ads::Presentation::TakeFocusChanges()) Engine::inst().SendApplicationFocus(focused);
    if (opt.frames > 0 && frames >= opt.frames) return false;
    ++frames;
    return !Application::quitRequested();
  };

  if (code == 0) {
    if (opt.fixedDt > 0) {
      using clock = std::chrono::steady_clock;
      while (!Application::quitRequested()) {
        auto start = clock::now();
        if (!poll()) break;
        Engine::inst().Step(opt.fixedDt);
        // A window still shows the run at its own pace; offscreen runs go as fast as they can.
        if (window) {
          auto budget = std::chrono::duration<double>(opt.fixedDt);
          auto spent = clock::now() - start;
          if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
      }
    } else {
      Engine::inst().Run(poll);
    }
    if (scripted && runner.failed()) {
      std::fprintf(stderr, "puzzlegame: %s\n", runner.failure().c_str());
      code = runner.exitCode();
    } else if (scripted && !runner.finished()) {
      std::fprintf(stderr, "puzzlegame: the run ended (frame limit or window closed) before the script did\n");
      code = 1;
    } else if (scripted) {
      code = runner.exitCode();
    }
  }

  // Leaving the program saves as a phone app entering pause would.
  // A phone app leaving the foreground loses focus and pauses; screens save on either.
  if (code == 0 || code == 1) {
    Engine::inst().SendApplicationFocus(false);
    Engine::inst().SendApplicationPause(true);
  }
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);

  UIRenderBridge::Detach();
  UICanvasRuntime::Uninstall();
  Engine::Reset();
  renderer.reset();
  return code;
}

}  // namespace plat
