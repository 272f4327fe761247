// Offscreen backend: SDL's software renderer drawing into a memory surface; needs no display.
#pragma once

#include "platform/render/Renderer.h"

namespace plat::render {

struct HeadlessConfig {
  int width = 540;
  int height = 960;
};

class HeadlessRenderer : public Renderer {
 public:
  explicit HeadlessRenderer(const HeadlessConfig& config = {}, std::shared_ptr<ImageStore> images = nullptr);
  ~HeadlessRenderer() override;

  // False when the surface could not be made (Error() says why); drawing is then skipped.
  bool Ok() const;
  std::string Error() const;
  void Present() override {}
  void WindowSize(int& width, int& height) const override;
  // Stands in for a window resize: a new surface of that size (cached textures are rebuilt).
  bool Resize(int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::render
