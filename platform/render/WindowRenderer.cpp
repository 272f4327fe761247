// Window backend on SDL2: window, renderer choice, present, and the window's events.
#include "platform/render/WindowRenderer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "platform/Log.h"
#include "platform/render/RenderCore.h"

namespace plat::render {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, and bytes
// of non-ASCII text are negative where char is signed.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Overwrites the caller's settings from the environment, ignoring letter case. An unset or empty
// variable, or a value that is not recognised, leaves the field as the caller set it; the last
// case also logs a warning. Create runs this on its own copy of the config, before either field is
// read.
void ApplyEnvironment(WindowConfig& cfg) {
  if (const char* e = std::getenv("PUZZLE_RENDERER"); e && *e) {
    std::string v = Lower(e);
    if (v == "auto")
      cfg.kind = RendererKind::Auto;
    else if (v == "accelerated" || v == "gpu")
      cfg.kind = RendererKind::Accelerated;
    else if (v == "software")
      cfg.kind = RendererKind::Software;
    else
      Debug::LogWarning("PUZZLE_RENDERER: unknown value " + v + " (auto, accelerated, software)");
  }
  if (const char* e = std::getenv("PUZZLE_FRAMEBUFFER_ACCELERATION"); e && *e) {
    std::string v = Lower(e);
    if (v == "0" || v == "off")
      cfg.framebufferAcceleration = 0;
    else if (v == "1" || v == "on")
      cfg.framebufferAcceleration = 1;
    else if (v == "default")
      cfg.framebufferAcceleration = -1;
    else
      Debug::LogWarning("PUZZLE_FRAMEBUFFER_ACCELERATION: unknown value " + v + " (0, 1, default)");
  }
}

// True for GL drivers that rasterise on the CPU; asks the driver through the renderer's current context.
bool IsSoftwareGl(SDL_Renderer* r, std::string* glName) {
  SDL_RendererInfo info;
  // If the renderer can't be queried, the answer is false, so the caller keeps the renderer it
  // has.
  if (SDL_GetRendererInfo(r, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  // Comparing six characters also accepts longer driver names such as "opengles2". Other drivers
  // have no GL context to ask, so they count as hardware.
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Looking the function up at run time means no GL header or link library is needed here.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  // glGetString gives null when no context is current, hence the check that follows.
  const unsigned char* name = getString(0x1F01 /* GL_RENDERER */);
  if (!name) return false;
  std::string n = Lower(reinterpret_cast<const char*>(name));
  // Stored before the name is matched, so the caller gets the driver name even when the answer is
  // false.
  if (glName) *glName = n;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
    if (n.find(soft) != std::string::npos) return true;
  return false;
}

// Whether a GPU could be there at all. Without a render node a GL renderer can only be a CPU rasteriser,
// and merely trying it loads the GL driver (measured under Xvfb: about 70 MiB more resident memory and
// 150-250 ms more to the first frame, even when it is dropped again).
bool GpuRenderNodeExists() {
  // Linux numbers its render nodes from 128, so this tries renderD128 to renderD135. F_OK tests
  // that the node exists, not that this process may open it; if opening fails later, Create still
  // falls back to the software renderer.
  for (int i = 128; i < 136; ++i)
    if (access(("/dev/dri/renderD" + std::to_string(i)).c_str(), F_OK) == 0) return true;
  return false;
}

}  // namespace

// Owns the SDL handles. Create fills the fields in step by step, and the destructor reads them to
// undo just the steps that succeeded, so a field must be set as soon as its step is done.
struct WindowRenderer::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  bool videoInit = false;
};

// The base starts without a renderer because the window has to exist first; Create hands the real
// one to the core as its last step.
WindowRenderer::WindowRenderer() : Renderer(nullptr), impl_(std::make_unique<Impl>()) {}

// Works in a fixed order: settings, video start, window, icon, renderer. Every failure returns
// through `fail`, and the half-built object is then destroyed on the way out, which closes
// whatever was already open.
std::unique_ptr<WindowRenderer> WindowRenderer::Create(const WindowConfig& config, std::shared_ptr<ImageStore> images,
                                                       std::string* error) {
  auto fail = [&](const std::string& msg) -> std::unique_ptr<WindowRenderer> {
    Debug::LogError(msg);
    if (error) *error = msg;
    return nullptr;
  };
  WindowConfig cfg = config;
  ApplyEnvironment(cfg);
  // A negative value leaves SDL's hint untouched. The hint goes ahead of video start and window
  // creation so that it is in place when SDL sets up the window surface.
  if (cfg.framebufferAcceleration >= 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, cfg.framebufferAcceleration ? "1" : "0");

  std::unique_ptr<WindowRenderer> w(new WindowRenderer());
  if (images) w->core_->images = std::move(images);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("video start failed: ") + SDL_GetError());
  // Set after SDL_InitSubSystem has succeeded, so the destructor's SDL_QuitSubSystem has a
  // matching start.
  w->impl_->videoInit = true;
  // Without a display SDL quietly picks a driver that shows nothing; a player would see a game that never
  // appears. Those drivers are taken only when asked for by name.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") &&
      !SDL_getenv("SDL_VIDEODRIVER"))
    return fail("no display to open a window on (DISPLAY and WAYLAND_DISPLAY reach no server)");
  // With high density allowed, the renderer's output can have more pixels than the window has
  // coordinates, which is why WindowSize and LogicalSize are separate.
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (cfg.resizable ? SDL_WINDOW_RESIZABLE : 0);
  const int wx = cfg.placed ? cfg.x : static_cast<int>(SDL_WINDOWPOS_UNDEFINED);
  const int wy = cfg.placed ? cfg.y : static_cast<int>(SDL_WINDOWPOS_UNDEFINED);
  // Width and height are raised to at least 1, so a zero or negative size from the config still
  // asks for a valid window.
  w->impl_->window =
      SDL_CreateWindow(cfg.title.c_str(), wx, wy, std::max(1, cfg.width), std::max(1, cfg.height), flags);
  if (!w->impl_->window) return fail(std::string("window could not be opened: ") + SDL_GetError());
  // The icon is optional: a file that can't be loaded is logged and the window opens without it.
  if (!cfg.iconPath.empty()) {
    if (SDL_Surface* icon = SDL_LoadBMP(cfg.iconPath.c_str())) {
      SDL_SetWindowIcon(w->impl_->window, icon);
      // SDL makes its own copy of the icon, so the surface can be freed right away.
      SDL_FreeSurface(icon);
    } else {
      Debug::Log("window icon not set: " + std::string(SDL_GetError()));
    }
  }

  SDL_Renderer* r = nullptr;
  // Auto needs a render node before the GPU path is tried, Accelerated tries it regardless, and
  // Software skips it.
  const bool tryGpu =
      cfg.kind == RendererKind::Accelerated || (cfg.kind == RendererKind::Auto && GpuRenderNodeExists());
  if (tryGpu) {
    // Index -1 lets SDL take the first driver that supports the flags. A null result is not an
    // error yet, since the software renderer is tried next.
    r = SDL_CreateRenderer(w->impl_->window, -1,
                           SDL_RENDERER_ACCELERATED | (cfg.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    std::string glName;
    // The check applies to Auto alone; a caller who asked for Accelerated keeps a CPU-based GL
    // driver.
    if (r && cfg.kind == RendererKind::Auto && IsSoftwareGl(r, &glName)) {
      Debug::Log("GL rasterises on the CPU (" + glName + "); drawing with the software renderer instead");
      // SDL allows one renderer per window, so this one must be destroyed before the software
      // renderer can be created.
      SDL_DestroyRenderer(r);
      r = nullptr;
    }
  }
  // Reached with a null `r` when the GPU path was skipped, failed, or was dropped just above.
  if (!r) r = SDL_CreateRenderer(w->impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return fail(std::string("no renderer for the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r, &info);
  w->impl_->renderer = r;
  // Taken from the renderer actually obtained, not from the requested kind, because a fallback may
  // have happened. PrepareFrame depends on it.
  w->impl_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  w->core_->backendName = info.name;
  w->core_->SetRenderer(r);
  return w;
}

// Order matters: the core first lets go of the renderer and the target surface, then the renderer
// is destroyed, then the window it draws to, and the video subsystem last.
WindowRenderer::~WindowRenderer() {
  core_->SetRenderer(nullptr);
  core_->target = nullptr;
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderer::Present() {
  if (impl_->renderer) SDL_RenderPresent(impl_->renderer);
}

// Gives the renderer's output size in pixels, or 0 x 0 when there is no renderer.
void WindowRenderer::WindowSize(int& width, int& height) const {
  width = height = 0;
  if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
}

void WindowRenderer::LogicalSize(int& width, int& height) const {
  width = height = 0;
  if (impl_->window) SDL_GetWindowSize(impl_->window, &width, &height);
}

// Pixels per window coordinate, from the widths alone: a 540 wide window with 1080 pixels of
// output gives 2. If either width is 0 the ratio is 1, which avoids a division by zero.
float WindowRenderer::WindowToPixelRatio() const {
  int pw = 0, ph = 0, lw = 0, lh = 0;
  WindowSize(pw, ph);
  LogicalSize(lw, lh);
  return lw > 0 && pw > 0 ? static_cast<float>(pw) / lw : 1.0f;
}

void WindowRenderer::PrepareFrame() {
  // The software renderer draws into the window surface; our opaque fills go there directly.
  SDL_Surface* s = impl_->software && impl_->window ? SDL_GetWindowSurface(impl_->window) : nullptr;
  // The surface is fetched again on each call because SDL replaces it when the window is resized,
  // and an old pointer would dangle. Formats that don't use 4 bytes per pixel leave the target
  // null, as does a GPU renderer.
  core_->target = s && s->format->BytesPerPixel == 4 ? s : nullptr;
}

void WindowRenderer::SetTitle(const std::string& title) {
  if (impl_->window) SDL_SetWindowTitle(impl_->window, title.c_str());
}

bool WindowRenderer::Visible() const {
  return impl_->window && !(SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

// The null pointer is what keeps the event queued: SDL then reports that one is there without
// taking it out.
void WindowRenderer::WaitForEvent(int ms) { SDL_WaitEventTimeout(nullptr, ms); }

void WindowRenderer::ToggleFullscreen() {
  if (!impl_->window) return;
  // The desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test recognises
  // the mode set below.
  const bool full = (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Refuses while full screen or minimised, when the numbers would not describe the normal window;
// the outputs are then left untouched.
bool WindowRenderer::Placement(int& x, int& y, int& width, int& height) const {
  if (!impl_->window || (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)))
    return false;
  SDL_GetWindowPosition(impl_->window, &x, &y);
  SDL_GetWindowSize(impl_->window, &width, &height);
  return width > 0 && height > 0;
}

bool WindowRenderer::IsSoftware() const { return impl_->software; }
// SDL's window ids start at 1, so 0 matches no window.
uint32_t WindowRenderer::WindowId() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

// Translates one SDL event at a time. Inside the switch, `break` leads on to the sink, while
// `continue` goes back to the while loop and drops the event, which is how other windows' events
// and unhandled types are filtered out.
void WindowRenderer::PollEvents(const std::function<void(const WindowEvent&)>& sink) {
  const Uint32 id = WindowId();
  int lw = 0, lh = 0;
  LogicalSize(lw, lh);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // A fresh event each time round, so fields a case doesn't set hold their defaults and nothing
    // leaks over from the previous event.
    WindowEvent out;
    switch (e.type) {
      case SDL_QUIT: out.type = WindowEvent::Type::Quit; break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != id) continue;
        switch (e.window.event) {
          // SDL sends this for size changes by the user and by the program alike. Its separate
          // RESIZED event falls to the default case, so one change isn't reported twice.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = WindowEvent::Type::Resized;
            out.width = e.window.data1;
            out.height = e.window.data2;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = WindowEvent::Type::FocusGained; break;
          case SDL_WINDOWEVENT_FOCUS_LOST: out.type = WindowEvent::Type::FocusLost; break;
          case SDL_WINDOWEVENT_MINIMIZED: out.type = WindowEvent::Type::Minimized; break;
          case SDL_WINDOWEVENT_RESTORED: out.type = WindowEvent::Type::Restored; break;
          // By default SDL also sends SDL_QUIT when the last window closes, so the sink should
          // cope with two Quit events for one click.
          case SDL_WINDOWEVENT_CLOSE: out.type = WindowEvent::Type::Quit; break;
          default: continue;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.windowID != id) continue;  // touches come as fingers
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::PointerDown : WindowEvent::Type::PointerUp;
        // Any button other than right or middle is reported as -1.
        out.pointerId = e.button.button == SDL_BUTTON_RIGHT ? -2 : e.button.button == SDL_BUTTON_MIDDLE ? -3 : -1;
        out.x = static_cast<float>(e.button.x);
        out.y = static_cast<float>(e.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || e.motion.windowID != id) continue;
        out.type = WindowEvent::Type::PointerMove;
        out.x = static_cast<float>(e.motion.x);
        out.y = static_cast<float>(e.motion.y);
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.windowID != id) continue;
        out.type = WindowEvent::Type::Wheel;
        // The precise values keep the fractions of a notch that touchpads and fine wheels produce.
        out.wheelX = e.wheel.preciseX;
        out.wheelY = e.wheel.preciseY;
        // With flipped scrolling SDL reports the opposite sign, so a y of -1 becomes 1 here and
        // the sink sees one convention.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
          out.wheelX = -out.wheelX;
          out.wheelY = -out.wheelY;
        }
        out.x = static_cast<float>(e.wheel.mouseX);
        out.y = static_cast<float>(e.wheel.mouseY);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        out.type = e.type == SDL_FINGERDOWN ? WindowEvent::Type::PointerDown
                   : e.type == SDL_FINGERUP ? WindowEvent::Type::PointerUp
                                            : WindowEvent::Type::PointerMove;
        // Keeping the low 31 bits makes the id zero or positive, so a finger can't be mistaken for
        // the negative mouse ids.
        out.pointerId = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
        // Finger positions run from 0 to 1 across the window; at a width of 540, an x of 0.5
        // becomes 270, the same coordinates the mouse uses.
        out.x = e.tfinger.x * lw;
        out.y = e.tfinger.y * lh;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.windowID != id) continue;
        out.type = e.type == SDL_KEYDOWN ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp;
        // SDL returns an empty name, not null, for a key it has no name for, so `key` may be
        // empty.
        out.key = Lower(SDL_GetKeyName(e.key.keysym.sym));
        out.repeat = e.key.repeat != 0;
        out.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        break;
      case SDL_TEXTINPUT:
        if (e.text.windowID != id) continue;
        out.type = WindowEvent::Type::Text;
        out.text = e.text.text;
        break;
      default: continue;
    }
    // With an empty sink the queue is still drained.
    if (sink) sink(out);
  }
}

}  // namespace plat::render
