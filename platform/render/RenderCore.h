// Internal to the render backends: the SDL_Renderer-side state shared by both (texture, text and shape caches,
// clip stack) and the drawing of every command. Not for inclusion outside platform/render/.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/render/Renderer.h"
#include "platform/render/Text.h"

namespace plat::render {

struct Renderer::Core {
  SDL_Renderer* sdl = nullptr;
  std::shared_ptr<ImageStore> images;
  Fonts* fonts = &Fonts::Shared();
  ViewTransform view;
  bool autoFit = true;
  std::string backendName;
  TextCacheConfig cacheConfig;
  RenderStats stats;
  uint64_t frame = 0;

  struct CachedTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    float blockH = 0;  // texts: laid-out height in window pixels (may differ from h by the last line's descent)
    uint64_t lastFrame = 0;
  };
  std::unordered_map<std::string, CachedTexture> texts;
  std::unordered_map<std::string, CachedTexture> shapes;
  struct ImageTexture {
    SDL_Texture* tex = nullptr;
    uint32_t version = 0;
    uint64_t lastFrame = 0;
  };
  std::unordered_map<uint32_t, ImageTexture> imageTextures;

  // The pixels a software renderer draws into, when the backend can reach them (else null). Opaque fills go
  // straight into it: SDL's own fill writes with non-temporal stores, which push the frame out of the cache
  // and make clearing a 540 x 960 frame about ten times slower than a plain fill (and every blend after it).
  SDL_Surface* target = nullptr;
  std::vector<SDL_Rect> clips;
  bool clipEmpty = false;
  std::string keyScratch;

  ~Core() { DropAll(); }
  void DropAll();
  // Call when the SDL_Renderer goes away or is replaced: its textures die with it.
  void SetRenderer(SDL_Renderer* r);

  void Draw(const DrawList& list, int outW, int outH);

  void FillRect(const FillRectCmd& c);
  void RoundRect(const RoundRectCmd& c);
  void Ellipse(const EllipseCmd& c);
  void Line(const LineCmd& c);
  void Image(const ImageCmd& c);
  void Text(const TextCmd& c);
  void PushClip(const RectF& r);
  void PopClip();
  void Sweep();

  // A white mask texture with coverage in alpha: a rounded box of w x h, corner radius r, outline t (0 fill).
  SDL_Texture* ShapeMask(bool ellipse, int w, int h, int r, int t);
  void Quad(const SDL_FPoint p[4], SDL_Color col);
  // Fills whole pixels (clipped); straight into `target` for opaque colours when there is one.
  void Fill(const SDL_Rect& r, SDL_Color k);
};

}  // namespace plat::render
