// The renderer interface: consumes a frame's DrawList, maps the design canvas onto the window, saves
// screenshots. Backends: WindowRenderer (SDL2 window) and HeadlessRenderer (offscreen surface).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

namespace plat::render {

constexpr float kDesignWidth = 1080;
constexpr float kDesignHeight = 1920;

// window pixel = design pixel * scale + offset
struct ViewTransform {
  float scale = 0.5f;
  float offsetX = 0, offsetY = 0;
  // The whole design canvas inside a window of that size, centred, letterboxed on the long side.
  static ViewTransform Fit(int windowW, int windowH, float designW = kDesignWidth, float designH = kDesignHeight);
};

struct RenderStats {
  uint64_t frames = 0;
  uint64_t textRasterized = 0;   // texts turned into pixels (cache misses), cumulative
  uint64_t textCacheHits = 0;    // cumulative
  size_t textCacheSize = 0;      // entries now held
  uint64_t shapeRasterized = 0;  // corner and ellipse masks made, cumulative
  uint64_t imageUploads = 0;     // textures made from store pictures, cumulative
  uint32_t lastFrameCommands = 0;
};

struct TextCacheConfig {
  // A text not drawn for this many frames is dropped.
  int evictAfterFrames = 120;
  // Beyond this many entries the least recently used go first.
  size_t maxEntries = 4096;
};

class Renderer {
 public:
  virtual ~Renderer();

  // Draws the frame into the back buffer (no present), clearing it to list.clearColor first.
  void Render(const DrawList& list);
  // Shows what Render drew (the window backend); a no-op offscreen.
  virtual void Present() = 0;

  // Drawable size in pixels.
  virtual void WindowSize(int& width, int& height) const = 0;

  // Design -> window map. While AutoFit is on (the default) every Render refits the canvas to the window.
  void SetView(const ViewTransform& v);
  ViewTransform View() const;
  void AutoFit(bool on);
  bool AutoFit() const;
  // Window coordinates as input events report them -> design canvas pixels, and back.
  PointF WindowToDesign(float x, float y) const;
  PointF DesignToWindow(float x, float y) const;

  // What Render last drew, R G B A, rows top to bottom (width * height * 4 bytes). In a window call it
  // between Render and Present: after Present the back buffer's content is undefined.
  std::vector<uint8_t> ReadPixels(int* width = nullptr, int* height = nullptr) const;
  // The current frame as a PNG of the window size (same timing as ReadPixels); false (logged) on failure.
  bool SavePNG(const std::string& path) const;

  ImageStore& Images();
  const std::shared_ptr<ImageStore>& ImageStorePtr() const;
  RenderStats Stats() const;
  void SetTextCacheConfig(const TextCacheConfig& c);
  // Drops every cached text, shape and texture (they are rebuilt on use).
  void ClearCaches();
  // A name for logs: "headless", "software", "opengl", ...
  std::string BackendName() const;

  struct Core;

 protected:
  explicit Renderer(std::shared_ptr<ImageStore> images);
  // Window coordinates -> drawable pixels (differs from 1 on high-density displays).
  virtual float WindowToPixelRatio() const { return 1; }
  // Runs before each frame is drawn (the window backend re-reads its surface here after a resize).
  virtual void PrepareFrame() {}
  std::unique_ptr<Core> core_;
};

}  // namespace plat::render
