// Offscreen backend on an SDL_Surface and the software renderer.
#include "platform/render/HeadlessRenderer.h"

#include "platform/Log.h"
#include "platform/render/RenderCore.h"

namespace plat::render {

// Draws frames into memory through SDL's software renderer. Resize makes the surface first and a
// renderer on top of it, then hands both to the shared core, which does the drawing and keeps the
// textures. Teardown runs the other way round: core textures, renderer, surface. After a failed
// Resize the core has no renderer, so drawing does nothing until a later Resize succeeds.
struct HeadlessRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string error;
};

HeadlessRenderer::HeadlessRenderer(const HeadlessConfig& config, std::shared_ptr<ImageStore> images)
    : Renderer(std::move(images)), impl_(std::make_unique<Impl>()) {
  core_->backendName = "headless";
  Resize(config.width, config.height);
}

HeadlessRenderer::~HeadlessRenderer() {
  // Must run while the SDL renderer still exists, because it destroys the cached textures that
  // belong to it.
  core_->SetRenderer(nullptr);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

bool HeadlessRenderer::Resize(int width, int height) {
  // The old renderer and surface go before the size is checked, so a refused size also loses the
  // previous frame.
  core_->SetRenderer(nullptr);
  core_->target = nullptr;
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  impl_->renderer = nullptr;
  impl_->surface = nullptr;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    impl_->error = "offscreen size out of range: " + std::to_string(width) + " x " + std::to_string(height);
    Debug::LogError(impl_->error);
    return false;
  }
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    impl_->error = std::string("offscreen renderer failed: ") + SDL_GetError();
    Debug::LogError(impl_->error);
    return false;
  }
  impl_->error.clear();
  core_->SetRenderer(impl_->renderer);
  core_->target = impl_->surface;
  return true;
}

bool HeadlessRenderer::Ok() const { return impl_->renderer != nullptr; }
std::string HeadlessRenderer::Error() const { return impl_->error; }

void HeadlessRenderer::WindowSize(int& width, int& height) const {
  width = impl_->surface ? impl_->surface->w : 0;
  height = impl_->surface ? impl_->surface->h : 0;
}

}  // namespace plat::render
