#include "platform/ui/GameMain.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

#include <getopt.h>

#include "platform/Application.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Files.h"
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
         "                  [--fixed-dt SECONDS] [--frames N] [--shots DIR] [--gallery] [--size WxH]\n"
         "                  [--verbose] [--version] [--help]      (also --name=value)\n"
         "keys: F11 full screen, Ctrl+Q quit (saving), Escape back\n"
         "environment:\n"
         "  PUZZLE_RESOURCES        resources folder (default: ../share/puzzlegame/resources beside the program)\n"
         "  PUZZLE_SERVER_URL       the maker's web server for the remote tables (unset: no requests)\n"
         "  PUZZLE_ADS_FILL=0|1, PUZZLE_ADS_DELAY_MS, PUZZLE_ADS_AUTOCLOSE=1   the ads stand-in\n"
         "  PUZZLE_RENDERER=auto|software|accelerated, PUZZLE_FRAMEBUFFER_ACCELERATION=0|1|default\n"
         "  PUZZLE_FONT             a .ttf/.ttc font file to draw with first\n"
         "  PUZZLE_DEBUG_OVERLAY=1  frame counter; PUZZLE_STARTUP_REPORT=1 start-up phase marks on stderr\n";
}

Options ParseCommandLine(int argc, char** argv) {
  Options o;
  auto fail = [&o](const std::string& m) {
    if (o.error.empty()) o.error = m;
  };
  enum {
    kHeadless = 1000,
    kGallery,
    kVersion,
    kVerbose,
    kData,
    kResources,
    kScript,
    kShots,
    kSeed,
    kFixedDt,
    kFrames,
    kSize
  };
  static const option longOpts[] = {{"headless", no_argument, nullptr, kHeadless},
                                    {"gallery", no_argument, nullptr, kGallery},
                                    {"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, kVersion},
                                    {"verbose", no_argument, nullptr, kVerbose},
                                    {"data", required_argument, nullptr, kData},
                                    {"resources", required_argument, nullptr, kResources},
                                    {"script", required_argument, nullptr, kScript},
                                    {"shots", required_argument, nullptr, kShots},
                                    {"seed", required_argument, nullptr, kSeed},
                                    {"fixed-dt", required_argument, nullptr, kFixedDt},
                                    {"frames", required_argument, nullptr, kFrames},
                                    {"size", required_argument, nullptr, kSize},
                                    {nullptr, 0, nullptr, 0}};
  // getopt keeps its place in globals: start afresh and keep it quiet (errors are reported as ours).
  optind = 0;
  opterr = 0;
  int c = 0;
  while ((c = getopt_long(argc, argv, ":h", longOpts, nullptr)) != -1) {
    const std::string v = optarg ? optarg : "";
    const std::string self = optind > 0 && optind <= argc ? argv[optind - 1] : "";
    switch (c) {
      case kHeadless: o.headless = true; break;
      case kGallery: o.gallery = true; break;
      case 'h': o.help = true; break;
      case kVersion: o.version = true; break;
      case kVerbose: o.verbose = true; break;
      case kData: o.dataDir = v; break;
      case kResources: o.resourcesDir = v; break;
      case kScript: o.script = v; break;
      case kShots: o.shotsDir = v; break;
      case kSeed: {
        char* end = nullptr;
        unsigned long long n = std::strtoull(v.c_str(), &end, 10);
        if (v.empty() || *end || v[0] == '-')
          fail("--seed needs a non-negative integer, not \"" + v + "\"");
        else
          o.seed = n;
        break;
      }
      case kFixedDt: {
        char* end = nullptr;
        double d = std::strtod(v.c_str(), &end);
        if (v.empty() || *end || !(d > 0) || d > 1)
          fail("--fixed-dt needs seconds in (0, 1], not \"" + v + "\"");
        else
          o.fixedDt = d;
        break;
      }
      case kFrames: {
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        if (v.empty() || *end || n <= 0)
          fail("--frames needs a positive integer, not \"" + v + "\"");
        else
          o.frames = n;
        break;
      }
      case kSize: {
        int w = 0, h = 0;
        char x = 0;
        if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w < 16 || h < 16 || w > 8192 || h > 8192) {
          fail("--size needs WIDTHxHEIGHT, not \"" + v + "\"");
        } else {
          o.width = w;
          o.height = h;
          o.sizeGiven = true;
        }
        break;
      }
      case ':': fail(self + " needs a value"); break;
      default: fail("unknown option \"" + self + "\""); break;
    }
  }
  if (optind < argc) fail("unknown option \"" + std::string(argv[optind]) + "\"");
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
    case W::Quit: Application::Quit(); return;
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
    case W::Minimized: Engine::inst().SendApplicationPause(true); return;
    case W::Restored: Engine::inst().SendApplicationPause(false); return;
    case W::PointerDown: ie.type = InputEvent::Type::PointerDown; break;
    case W::PointerUp: ie.type = InputEvent::Type::PointerUp; break;
    case W::PointerMove: ie.type = InputEvent::Type::PointerMove; break;
    case W::Wheel:
      ie.type = InputEvent::Type::Wheel;
      // One wheel notch scrolls a row's worth of canvas units.
      ie.wheel = {e.wheelX * 60, e.wheelY * 60};
      break;
    case W::KeyDown:
      if (e.ctrl && e.key == "q") {  // quit as closing the window does (which saves)
        Application::Quit();
        return;
      }
      if (e.key == "f11") {
        if (!e.repeat) win->ToggleFullscreen();
        return;
      }
      [[fallthrough]];
    case W::KeyUp:
      ie.ctrl = e.ctrl;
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

namespace {
// The window opens where and as large as it was when the game last closed ("x y width height").
std::string PlacementFile() { return Application::persistentDataPath() + "/window.txt"; }

void RecallPlacement(render::WindowConfig& wc) {
  auto text = Files::ReadAll(PlacementFile());
  int x = 0, y = 0, w = 0, h = 0;
  if (!text || std::sscanf(text->c_str(), "%d %d %d %d", &x, &y, &w, &h) != 4) return;
  if (w < 160 || h < 160 || w > 8192 || h > 8192 || std::abs(x) > 32768 || std::abs(y) > 32768) return;
  wc.width = w;
  wc.height = h;
  wc.placed = true;
  wc.x = x;
  wc.y = y;
}

void KeepPlacement(const render::WindowRenderer& win) {
  int x = 0, y = 0, w = 0, h = 0;
  if (!win.Placement(x, y, w, h)) return;
  Files::WriteAtomic(PlacementFile(), std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                                          std::to_string(h) + "\n");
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
  Debug::SetVerbose(opt.verbose);
  if (opt.version) {
    std::printf("puzzlegame %s\n", Application::version().c_str());
    return 0;
  }
  if (!opt.resourcesDir.empty()) Application::resourcesPath(opt.resourcesDir);
  // Without its tables and templates the game can only show a blank screen: say where it looked instead.
  {
    std::error_code ec;
    const std::string res = Application::resourcesPath();
    if (!std::filesystem::is_regular_file(std::filesystem::path(res) / "table" / "Language.txt", ec)) {
      std::fprintf(stderr, "puzzlegame: no game resources in \"%s\" (give --resources DIR or set PUZZLE_RESOURCES)\n",
                   res.c_str());
      return 2;
    }
  }
  if (!opt.dataDir.empty()) Application::persistentDataPath(opt.dataDir);
  // The game goes on without a writable data folder, but the player is told (here and on screen).
  if (std::string why = Application::CheckDataFolder(); !why.empty())
    std::fprintf(stderr, "puzzlegame: the data folder \"%s\" cannot be written (%s); progress will not be kept\n",
                 Application::persistentDataPath().c_str(), why.c_str());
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
    // A scripted run has no one in front of it: links are recorded and logged, never opened in a browser.
    DeviceServices::settings().spawnLinks = false;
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
    wc.iconPath = Application::resourcesPath() + "/icons/window_icon.bmp";
    if (!opt.sizeGiven) RecallPlacement(wc);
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
    if (window) {
      // A window nobody can see draws nothing and wakes a few times a second (or on an event) to step.
      if (!window->Visible() && !scripted) window->WaitForEvent(250);
      window->PollEvents([window](const render::WindowEvent& e) { Feed(e, window); });
      Engine::inst().drawing = window->Visible();
    }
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

  if (window) KeepPlacement(*window);
  UIRenderBridge::Detach();
  UICanvasRuntime::Uninstall();
  Engine::Reset();
  renderer.reset();
  return code;
}

}  // namespace plat
