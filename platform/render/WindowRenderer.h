// Window backend: an SDL2 window, resizable, with an accelerated renderer when a real one exists and SDL's
// software renderer otherwise. Also turns the window's SDL events into plain WindowEvents.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/Renderer.h"

namespace plat::render {

enum class RendererKind {
  // A GPU renderer when one exists: only tried when the system has a GPU render node (/dev/dri/renderD*), and
  // dropped when the GL driver turns out to rasterise on the CPU (llvmpipe, softpipe, swrast), since SDL's
  // own software renderer starts faster, draws this game's frames faster and needs far less memory.
  Auto,
  Accelerated,  // whatever SDL offers as accelerated, software GL included
  Software,
};

struct WindowConfig {
  std::string title = "NumberGarden";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  // A 32-bit BMP (read by the window library itself, so no picture library is opened at start); "" = none.
  std::string iconPath;
  // Where to open: SDL's "undefined" (the window manager places it) unless a remembered place is given.
  bool placed = false;
  int x = 0, y = 0;
  // Environment override: PUZZLE_RENDERER=auto|accelerated|software.
  RendererKind kind = RendererKind::Auto;
  // SDL_HINT_FRAMEBUFFER_ACCELERATION for the software renderer's window surface: 0 off (a plain X11/shared
  // memory framebuffer), 1 on (SDL puts the surface on a GL texture), -1 SDL's default (on).
  // Environment override: PUZZLE_FRAMEBUFFER_ACCELERATION=0|1|default.
  int framebufferAcceleration = 0;
};

// SDL events of the window in SDL-free form. Positions are window coordinates, origin top-left, y down.
struct WindowEvent {
  enum class Type {
    Quit,
    Resized,
    FocusGained,
    FocusLost,
    Minimized,
    Restored,
    PointerDown,
    PointerUp,
    PointerMove,
    Wheel,
    KeyDown,
    KeyUp,
    Text
  };
  Type type = Type::Quit;
  // Mouse: -1 left, -2 right, -3 middle; touch fingers 0, 1, ...
  int pointerId = -1;
  float x = 0, y = 0;
  float wheelX = 0, wheelY = 0;  // positive = right / up
  std::string key;               // key name in lower case ("escape", "return", "a", "1", "f1", "space")
  bool repeat = false;
  bool ctrl = false;          // a Control key was held
  std::string text;           // typed text (UTF-8)
  int width = 0, height = 0;  // Resized: the new window size
};

class WindowRenderer : public Renderer {
 public:
  // Opens the window (initialising SDL's video on first use); null with `error` set on failure.
  static std::unique_ptr<WindowRenderer> Create(const WindowConfig& config = {},
                                                std::shared_ptr<ImageStore> images = nullptr,
                                                std::string* error = nullptr);
  ~WindowRenderer() override;

  void Present() override;
  void WindowSize(int& width, int& height) const override;
  // Window size in window coordinates (differs from WindowSize on high-density displays).
  void LogicalSize(int& width, int& height) const;
  void SetTitle(const std::string& title);
  // False while the window is hidden or minimised.
  bool Visible() const;
  // Sleeps until an event arrives or `ms` milliseconds pass (the event stays queued for PollEvents).
  void WaitForEvent(int ms);
  // Full screen on the current display (at its resolution) and back.
  void ToggleFullscreen();
  // Outer position and size, for remembering the window between runs.
  bool Placement(int& x, int& y, int& width, int& height) const;
  bool IsSoftware() const;
  uint32_t WindowId() const;
  // Drains SDL's event queue, handing each event of this window (and quit) to `sink`.
  void PollEvents(const std::function<void(const WindowEvent&)>& sink);

 protected:
  float WindowToPixelRatio() const override;
  void PrepareFrame() override;

 private:
  WindowRenderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::render
