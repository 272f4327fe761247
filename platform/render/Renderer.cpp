// Drawing of the plain commands on any SDL_Renderer, with the caches both backends share.
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL_ttf.h>

#include "platform/Log.h"
#include "platform/render/ImageApi.h"
#include "platform/render/RenderCore.h"

namespace plat::render {

namespace {

// Turns a draw list into SDL calls on the renderer the backend supplied, mapping design units to
// window pixels by a scale and an offset. Render asks the backend for the window size; Draw clears
// the frame, runs the commands in order against a clip stack and counts the frame. Texts, rounded
// shapes and pictures are drawn from cached textures, and Sweep drops stale ones at intervals.
// Opaque fills may bypass SDL and write into the target surface, which needs a flush first to keep
// the drawing order.
constexpr int kMaxMaskSide = 4096;
constexpr uint64_t kSweepEvery = 30;

// Rounds to nearest, so 0.5 gives 127.5 and then 128; values outside 0..1 are clamped first.
Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color Col8(const Color& c) { return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The modulation stays on the texture, and cached textures are shared between commands, so it has
// to be set again before each copy.
void Modulate(SDL_Texture* t, SDL_Color k) {
  SDL_SetTextureColorMod(t, k.r, k.g, k.b);
  SDL_SetTextureAlphaMod(t, k.a);
}

// Share of the leftover space placed before the content: a 60 pixel line in a 100 pixel box starts
// at 0, 20 or 40.
float FracX(HAlign h) { return h == HAlign::Left ? 0.0f : h == HAlign::Center ? 0.5f : 1.0f; }
float FracY(VAlign v) { return v == VAlign::Top ? 0.0f : v == VAlign::Middle ? 0.5f : 1.0f; }

}  // namespace

// The smaller ratio wins, so the whole design area stays visible and is centred. A 1000 x 1000
// window with a 500 x 1000 design gets scale 1 and offsetX 250. A size of zero or less yields the
// default transform.
ViewTransform ViewTransform::Fit(int windowW, int windowH, float designW, float designH) {
  ViewTransform v;
  if (windowW <= 0 || windowH <= 0 || designW <= 0 || designH <= 0) return v;
  v.scale = std::min(windowW / designW, windowH / designH);
  v.offsetX = (windowW - designW * v.scale) / 2;
  v.offsetY = (windowH - designH * v.scale) / 2;
  return v;
}

// ---- Core -------------------------------------------------------------------------------------------------

void Renderer::Core::DropAll() {
  // Entries may hold a null texture, since a text that could not be rasterised is cached too.
  for (auto& [k, e] : texts)
    if (e.tex) SDL_DestroyTexture(e.tex);
  for (auto& [k, e] : shapes)
    if (e.tex) SDL_DestroyTexture(e.tex);
  for (auto& [k, e] : imageTextures)
    if (e.tex) SDL_DestroyTexture(e.tex);
  texts.clear();
  shapes.clear();
  imageTextures.clear();
}

// Call it before destroying the old SDL_Renderer: the textures dropped here still belong to that
// one.
void Renderer::Core::SetRenderer(SDL_Renderer* r) {
  DropAll();
  sdl = r;
}

void Renderer::Core::Draw(const DrawList& list, int outW, int outH) {
  if (!sdl) return;
  // With autoFit on, the view is worked out again each frame, so a new window size takes effect at
  // the next draw.
  if (autoFit) view = ViewTransform::Fit(outW, outH);
  clips.clear();
  clipEmpty = false;
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_Color bg = Col8(list.clearColor);
  if (target) {
    // SDL batches its draw calls. Anything still queued has to land before the direct write, or it
    // would later be painted over the cleared frame.
    SDL_RenderFlush(sdl);
    Uint32 px = SDL_MapRGBA(target->format, bg.r, bg.g, bg.b, bg.a);
    // Steps by pitch, which is in bytes and may exceed four times the width, so each row is filled
    // on its own.
    for (int y = 0; y < target->h; ++y)
      std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch), target->w, px);
  } else {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(sdl);
  }
  for (const DrawCmd& cmd : list.Commands()) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          // Clip commands run even while the clip is empty; skipping them would break the pairing
          // of pushes and pops.
          if constexpr (std::is_same_v<T, PushClipCmd>) {
            PushClip(c.rect);
          } else if constexpr (std::is_same_v<T, PopClipCmd>) {
            PopClip();
          } else {
            // Leaves only the visitor, so this one command is skipped and the loop goes on.
            if (clipEmpty) return;
            if constexpr (std::is_same_v<T, FillRectCmd>) FillRect(c);
            if constexpr (std::is_same_v<T, RoundRectCmd>) RoundRect(c);
            if constexpr (std::is_same_v<T, EllipseCmd>) Ellipse(c);
            if constexpr (std::is_same_v<T, LineCmd>) Line(c);
            if constexpr (std::is_same_v<T, ImageCmd>) Image(c);
            if constexpr (std::is_same_v<T, TextCmd>) Text(c);
          }
        },
        cmd);
  }
  // A list may end with clips still pushed; the reset keeps them from reaching later use of the
  // renderer.
  clips.clear();
  clipEmpty = false;
  SDL_RenderSetClipRect(sdl, nullptr);
  // Counted after drawing, so an entry used in this very frame already has age 1 when Sweep looks
  // at it.
  ++frame;
  ++stats.frames;
  stats.lastFrameCommands = static_cast<uint32_t>(list.Size());
  if (frame % kSweepEvery == 0) Sweep();
}

namespace {

// Design rect -> whole window pixels (edges rounded, so adjoining pieces meet without seams or overlap).
SDL_Rect Snap(const ViewTransform& v, const RectF& r) {
  // Both edges are mapped and rounded, not the width. At scale 1.5 without offset, x 1 w 1 covers
  // pixels 2 to 3 and its neighbour x 2 w 1 covers 3 to 5: the widths differ, but the shared edge
  // is 3 for both.
  float x0 = r.x * v.scale + v.offsetX, y0 = r.y * v.scale + v.offsetY;
  float x1 = (r.x + r.w) * v.scale + v.offsetX, y1 = (r.y + r.h) * v.scale + v.offsetY;
  // Ordering the edges turns a negative width or height into a normal rectangle.
  int ix0 = static_cast<int>(std::lround(std::min(x0, x1))), ix1 = static_cast<int>(std::lround(std::max(x0, x1)));
  int iy0 = static_cast<int>(std::lround(std::min(y0, y1))), iy1 = static_cast<int>(std::lround(std::max(y0, y1)));
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

}  // namespace

void Renderer::Core::Fill(const SDL_Rect& r, SDL_Color k) {
  if (r.w <= 0 || r.h <= 0 || k.a == 0) return;
  // Direct writes replace pixels without blending, so the colour must be opaque, and they store
  // Uint32 values, so the target needs four bytes per pixel.
  if (target && k.a == 255 && target->format->BytesPerPixel == 4) {
    // SDL's clip does not apply to direct writes, so the rectangle is cut to the surface and the
    // clip by hand. The top of the stack is enough, because PushClip has already intersected it
    // with the outer clips.
    SDL_Rect c = {0, 0, target->w, target->h}, out;
    if (!clips.empty() && !SDL_IntersectRect(&c, &clips.back(), &c)) return;
    if (!SDL_IntersectRect(&c, &r, &out)) return;
    SDL_RenderFlush(sdl);  // keep the order of what SDL has queued
    Uint32 px = SDL_MapRGBA(target->format, k.r, k.g, k.b, k.a);
    for (int y = out.y; y < out.y + out.h; ++y)
      std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + out.x, out.w,
                  px);
    return;
  }
  SDL_SetRenderDrawBlendMode(sdl, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl, k.r, k.g, k.b, k.a);
  SDL_RenderFillRect(sdl, &r);
}

// Corners must be given in order around the outline: the two triangles share the diagonal from
// p[0] to p[2]. No texture is used, so the texture coordinates stay zero.
void Renderer::Core::Quad(const SDL_FPoint p[4], SDL_Color col) {
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {p[i], col, {0, 0}};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(sdl, nullptr, v, 4, idx, 6);
}

// Turns the corners about the centre of the rectangle. With y pointing down, positive degrees look
// clockwise: at 90 degrees a top-left offset of (-2, -1) becomes (1, -2).
static void RotatedCorners(const ViewTransform& v, const RectF& r, float deg, SDL_FPoint out[4]) {
  float cx = (r.x + r.w / 2) * v.scale + v.offsetX, cy = (r.y + r.h / 2) * v.scale + v.offsetY;
  float hw = r.w * v.scale / 2, hh = r.h * v.scale / 2;
  float a = deg * 3.14159265358979f / 180.0f, cs = std::cos(a), sn = std::sin(a);
  const float dx[4] = {-hw, hw, hw, -hw}, dy[4] = {-hh, -hh, hh, hh};
  for (int i = 0; i < 4; ++i) out[i] = {cx + dx[i] * cs - dy[i] * sn, cy + dx[i] * sn + dy[i] * cs};
}

void Renderer::Core::FillRect(const FillRectCmd& c) {
  SDL_Color k = Col8(c.color);
  if (k.a == 0) return;
  // A turned rectangle keeps its fractional corners and goes out as triangles; only the upright
  // case is snapped to whole pixels.
  if (c.rotation != 0) {
    SDL_FPoint p[4];
    RotatedCorners(view, c.rect, c.rotation, p);
    Quad(p, k);
    return;
  }
  Fill(Snap(view, c.rect), k);
}

SDL_Texture* Renderer::Core::ShapeMask(bool ellipse, int w, int h, int r, int t) {
  // A mask may come out smaller than asked. Callers that copy the whole texture stretch it back to
  // their destination.
  w = std::clamp(w, 1, kMaxMaskSide);
  h = std::clamp(h, 1, kMaxMaskSide);
  char key[64];
  // Colour is not in the key, because one white mask serves all tints. A 20 x 20 box with radius
  // 10 and outline 2 is "b20/20/10/2".
  std::snprintf(key, sizeof key, "%c%d/%d/%d/%d", ellipse ? 'e' : 'b', w, h, r, t);
  auto it = shapes.find(key);
  if (it != shapes.end()) {
    it->second.lastFrame = frame;
    return it->second.tex;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const float hx = w / 2.0f, hy = h / 2.0f;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      // Position of the pixel's centre relative to the middle of the shape: with w = 4 the first
      // column lies at -1.5.
      float px = x + 0.5f - hx, py = y + 0.5f - hy, d;
      if (ellipse) {
        // Signed distance to the ellipse, first-order estimate (exact enough for a one-pixel ramp).
        float k0 = std::sqrt((px / hx) * (px / hx) + (py / hy) * (py / hy));
        float k1 = std::sqrt((px / (hx * hx)) * (px / (hx * hx)) + (py / (hy * hy)) * (py / (hy * hy)));
        // At the exact middle of an odd-sized ellipse k1 is 0, so the division is replaced by a
        // depth well inside.
        d = k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(hx, hy);
      } else {
        // Signed distance to the rounded box, negative inside. For 20 x 20 with r = 5, the offset
        // (9.5, 0.5) gives qx = 4.5 and qy = -4.5, so d = 4.5 + 0 - 5 = -0.5, half a pixel inside
        // the edge.
        float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
      }
      // One-pixel ramp across the edge: d of -0.5 gives full coverage, 0 gives half, 0.5 gives
      // none.
      float cov = Clamp01(0.5f - d);
      // Takes away the same shape shrunk by t, which leaves a ring: with t = 2, a pixel at d = -3
      // gets 1 - 1 = 0.
      if (t > 0) cov -= Clamp01(0.5f - (d + t));
      // Transparent pixels are white as well, so linear filtering does not darken the edges.
      row[x] = (Uint32(std::lround(Clamp01(cov) * 255.0f)) << 24) | 0x00FFFFFFu;
    }
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, s);
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  shapes[key] = {tex, w, h, 0, frame};
  ++stats.shapeRasterized;
  return tex;
}

void Renderer::Core::RoundRect(const RoundRectCmd& c) {
  SDL_Color k = Col8(c.color);
  if (k.a == 0) return;
  SDL_Rect rr = Snap(view, c.rect);
  if (rr.w <= 0 || rr.h <= 0) return;
  // Limits the radius so that opposite corners cannot overlap: a 20 x 9 box allows at most 4.
  const int half = std::min(rr.w, rr.h) / 2;
  int r = std::clamp(static_cast<int>(std::lround(c.radius * view.scale)), 0, half);
  // A positive thickness is kept to at least one pixel, so thin outlines do not vanish at small
  // scales.
  int t = c.thickness > 0 ? std::max(1, static_cast<int>(std::lround(c.thickness * view.scale))) : 0;
  // An outline at least as thick as the radius: the corners grow to its width, so the pieces still tile.
  if (t > 0 && r > 0 && t > r) r = std::min(t, half);
  // When the two sides of the outline would meet, nothing is left to hollow out and the box is
  // filled: width 10 with t = 5, for example.
  if (t > 0 && (2 * t >= rr.w || 2 * t >= rr.h || (t > r && r > 0))) t = 0;

  if (c.rotation != 0) {
    // Turned boxes need a mask of the full size, since separately drawn corners and sides would
    // each turn about their own centre.
    SDL_Texture* tex = ShapeMask(false, rr.w, rr.h, r, t);
    if (!tex) return;
    Modulate(tex, k);
    SDL_FRect dst = {static_cast<float>(rr.x), static_cast<float>(rr.y), static_cast<float>(rr.w),
                     static_cast<float>(rr.h)};
    SDL_RenderCopyExF(sdl, tex, nullptr, &dst, c.rotation, nullptr, SDL_FLIP_NONE);
    return;
  }

  const int x0 = rr.x, y0 = rr.y, x1 = rr.x + rr.w, y1 = rr.y + rr.h;
  if (r > 0) {
    // The mask holds just the four corners, so boxes of any size with the same radius and outline
    // share one texture. Each quarter is copied unscaled to its corner.
    SDL_Texture* tex = ShapeMask(false, 2 * r, 2 * r, r, t);
    if (tex) {
      Modulate(tex, k);
      const SDL_Rect src[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
      const SDL_Rect dst[4] = {{x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
      for (int i = 0; i < 4; ++i) SDL_RenderCopy(sdl, tex, &src[i], &dst[i]);
    }
  }
  if (t == 0) {
    // The pieces must not overlap, or translucent colours would darken there. A 100 x 40 box with
    // r = 10 gives an 80 x 40 middle and two 10 x 20 sides; with r = 0 the sides are empty and
    // Fill ignores them.
    const SDL_Rect p[3] = {
        {x0 + r, y0, rr.w - 2 * r, rr.h}, {x0, y0 + r, r, rr.h - 2 * r}, {x1 - r, y0 + r, r, rr.h - 2 * r}};
    for (const SDL_Rect& piece : p) Fill(piece, k);
  } else {
    const int e = r > 0 ? r : t;  // square corners: the side pieces start below the top piece
    const SDL_Rect p[4] = {{x0 + r, y0, rr.w - 2 * r, t},
                           {x0 + r, y1 - t, rr.w - 2 * r, t},
                           {x0, y0 + e, t, rr.h - 2 * e},
                           {x1 - t, y0 + e, t, rr.h - 2 * e}};
    for (const SDL_Rect& piece : p) Fill(piece, k);
  }
}

void Renderer::Core::Ellipse(const EllipseCmd& c) {
  SDL_Color k = Col8(c.color);
  if (k.a == 0) return;
  SDL_Rect rr = Snap(view, c.rect);
  if (rr.w <= 0 || rr.h <= 0) return;
  int t = c.thickness > 0 ? std::max(1, static_cast<int>(std::lround(c.thickness * view.scale))) : 0;
  if (2 * t >= std::min(rr.w, rr.h)) t = 0;
  // The mask has the full size of the ellipse, so each new pixel size costs a new cache entry.
  SDL_Texture* tex = ShapeMask(true, rr.w, rr.h, 0, t);
  if (!tex) return;
  Modulate(tex, k);
  if (c.rotation != 0) {
    SDL_FRect dst = {static_cast<float>(rr.x), static_cast<float>(rr.y), static_cast<float>(rr.w),
                     static_cast<float>(rr.h)};
    SDL_RenderCopyExF(sdl, tex, nullptr, &dst, c.rotation, nullptr, SDL_FLIP_NONE);
  } else {
    SDL_RenderCopy(sdl, tex, nullptr, &rr);
  }
}

void Renderer::Core::Line(const LineCmd& c) {
  SDL_Color k = Col8(c.color);
  if (k.a == 0) return;
  float ax = c.from.x * view.scale + view.offsetX, ay = c.from.y * view.scale + view.offsetY;
  float bx = c.to.x * view.scale + view.offsetX, by = c.to.y * view.scale + view.offsetY;
  float dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
  // A line without length has no direction, and the normal below would divide by zero.
  if (len <= 0) return;
  float hw = std::max(1.0f, c.width * view.scale) / 2;
  // The normal scaled to half the width. From (0, 0) to (10, 0) with width 2 it is (0, 1), so the
  // corners run (0, 1), (10, 1), (10, -1), (0, -1).
  float nx = -dy / len * hw, ny = dx / len * hw;
  const SDL_FPoint p[4] = {{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
  Quad(p, k);
}

void Renderer::Core::Image(const ImageCmd& c) {
  if (!images || !c.image) return;
  SDL_Color k = Col8(c.tint);
  if (k.a == 0) return;
  uint32_t version = 0;
  auto* surf = static_cast<SDL_Surface*>(images->Surface(c.image, &version));
  if (!surf) return;
  ImageTexture& it = imageTextures[c.image.id];
  // UpdateRGBA bumps the version, so a changed picture is uploaded again at its next use.
  if (!it.tex || it.version != version) {
    if (it.tex) SDL_DestroyTexture(it.tex);
    it.tex = SDL_CreateTextureFromSurface(sdl, surf);
    it.version = version;
    if (!it.tex) {
      // Removing the entry leaves no empty slot behind, and the next draw tries the upload again.
      imageTextures.erase(c.image.id);
      return;
    }
    SDL_SetTextureBlendMode(it.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(it.tex, SDL_ScaleModeLinear);
    ++stats.imageUploads;
  }
  it.lastFrame = frame;

  RectF src = c.src;
  // An empty source rectangle stands for the whole picture.
  if (src.w <= 0 || src.h <= 0) src = {0, 0, static_cast<float>(surf->w), static_cast<float>(surf->h)};
  RectF dst = {c.dst.x * view.scale + view.offsetX, c.dst.y * view.scale + view.offsetY, c.dst.w * view.scale,
               c.dst.h * view.scale};
  if (c.fill != FillMethod::None) {
    float a = Clamp01(c.fillAmount);
    if (a <= 0) return;
    bool horizontal = c.fill == FillMethod::Horizontal;
    // Horizontal: Start keeps the left part; Vertical: Start keeps the bottom part.
    bool keepFar = horizontal ? c.fillOrigin == FillOrigin::End : c.fillOrigin == FillOrigin::Start;
    // Source and destination are cut by the same share, so the picture is cropped, not squeezed.
    // With End, amount 0.25, a source 100 wide and a destination 200 wide from x 0, the source
    // becomes x 75 w 25 and the destination x 150 w 50.
    if (horizontal) {
      if (keepFar) {
        // The shift uses the full width, so it has to come before the width is reduced.
        src.x += src.w * (1 - a);
        dst.x += dst.w * (1 - a);
      }
      src.w *= a;
      dst.w *= a;
    } else {
      if (keepFar) {
        src.y += src.h * (1 - a);
        dst.y += dst.h * (1 - a);
      }
      src.h *= a;
      dst.h *= a;
    }
  }
  SDL_Rect s = {static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
  // Rounding can empty a thin slice: 0.004 of a 100 pixel source is 0.4 and becomes 0, so nothing
  // is drawn.
  if (s.w <= 0 || s.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  Modulate(it.tex, k);
  SDL_FRect d = {dst.x, dst.y, dst.w, dst.h};
  if (c.rotation != 0)
    SDL_RenderCopyExF(sdl, it.tex, &s, &d, c.rotation, nullptr, SDL_FLIP_NONE);
  else
    SDL_RenderCopyF(sdl, it.tex, &s, &d);
}

void Renderer::Core::Text(const TextCmd& c) {
  SDL_Color k = Col8(c.color);
  if (c.text.empty() || k.a == 0) return;
  const float s = view.scale;
  const int px = static_cast<int>(std::lround(c.size * s));
  if (px < 1) return;
  // Without wrapping the box width stays out of the cache key, so boxes of different widths share
  // the texture.
  const float wrapW = c.wrap ? c.rect.w : 0;
  // Texts are rasterised in their colour: an unmodulated blit is several times faster in the software
  // renderer than a tinted one. Alpha stays out of the key (fades modulate alpha only).
  char tail[112];
  // The key lists what changes the pixels or the layout, including the alignment, because lines
  // are aligned inside the texture. The control character separates the text from the numbers, so
  // a text ending in digits does not run into them.
  std::snprintf(tail, sizeof tail, "\x1f%d|%d%d|%.3f|%d|%.3f|%.3f|%.5f|%02x%02x%02x", px, c.bold, c.italic, wrapW,
                static_cast<int>(c.hAlign), c.lineSpacing, c.size, s, k.r, k.g, k.b);
  keyScratch.assign(c.text);
  keyScratch.append(tail);
  auto it = texts.find(keyScratch);
  if (it != texts.end()) {
    ++stats.textCacheHits;
  } else {
    CachedTexture entry;
    TextStyle style{c.size, c.bold, c.italic, c.lineSpacing, s};
    TextLayout lay = fonts->Layout(c.text, style, wrapW);
    auto* face = static_cast<TTF_Font*>(fonts->Face(px, c.bold, c.italic, c.text));
    if (face && !lay.lines.empty()) {
      const SDL_Color ink = {k.r, k.g, k.b, 255};
      std::vector<SDL_Surface*> lines(lay.lines.size(), nullptr);
      std::vector<int> ys(lay.lines.size(), 0);
      int texW = 0, texH = 0;
      for (size_t i = 0; i < lay.lines.size(); ++i) {
        // Each row is rounded from its own exact position, so errors do not add up: a line height
        // of 20.3 at scale 1 gives 0, 20, 41, 61.
        ys[i] = static_cast<int>(std::lround(i * lay.lineHeight * s));
        // An empty line draws nothing but still takes its row.
        if (lay.lines[i].text.empty()) continue;
        lines[i] = TTF_RenderUTF8_Blended(face, lay.lines[i].text.c_str(), ink);
        if (!lines[i]) continue;
        texW = std::max(texW, lines[i]->w);
        texH = std::max(texH, ys[i] + lines[i]->h);
      }
      SDL_Surface* block = nullptr;
      if (lines.size() == 1) {
        block = lines[0];
        // The single surface now belongs to block; clearing the slot keeps the loop below from
        // freeing it as well.
        lines[0] = nullptr;
      } else if (texW > 0 && texH > 0) {
        block = SDL_CreateRGBSurfaceWithFormat(0, texW, texH, 32, SDL_PIXELFORMAT_ARGB8888);
        for (size_t i = 0; block && i < lines.size(); ++i) {
          if (!lines[i]) continue;
          SDL_SetSurfaceBlendMode(lines[i], SDL_BLENDMODE_NONE);  // lines do not overlap: copy coverage as is
          SDL_Rect at = {static_cast<int>(std::lround((texW - lines[i]->w) * FracX(c.hAlign))), ys[i], lines[i]->w,
                         lines[i]->h};
          SDL_BlitSurface(lines[i], nullptr, block, &at);
        }
      }
      for (SDL_Surface* l : lines)
        if (l) SDL_FreeSurface(l);
      if (block) {
        entry.tex = SDL_CreateTextureFromSurface(sdl, block);
        entry.w = block->w;
        entry.h = block->h;
        SDL_FreeSurface(block);
        if (entry.tex) SDL_SetTextureBlendMode(entry.tex, SDL_BLENDMODE_BLEND);
      }
      entry.blockH = lay.height * s;
    }
    ++stats.textRasterized;
    // Stored even without a texture, so a text that cannot be rasterised is not laid out again on
    // each draw while its entry stays cached.
    it = texts.emplace(keyScratch, entry).first;
  }
  CachedTexture& e = it->second;
  e.lastFrame = frame;
  if (!e.tex) return;
  // Commands that differ only in alpha share this texture, so the alpha is set on each draw.
  SDL_SetTextureAlphaMod(e.tex, k.a);
  const float rx = c.rect.x * s + view.offsetX, ry = c.rect.y * s + view.offsetY;
  // The texture is placed on whole pixels at its own size, which keeps the glyphs sharp. Vertical
  // alignment goes by the laid-out height: a box 50 high with blockH 30 puts middle text 10 down.
  SDL_Rect dst = {static_cast<int>(std::lround(rx + (c.rect.w * s - e.w) * FracX(c.hAlign))),
                  static_cast<int>(std::lround(ry + (c.rect.h * s - e.blockH) * FracY(c.vAlign))), e.w, e.h};
  if (c.rotation != 0) {
    SDL_FRect d = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                   static_cast<float>(dst.h)};
    // The text turns about the centre of its box, not its own. The point is relative to the
    // destination: left-aligned text 40 wide in a box 100 wide turns about x 50.
    SDL_FPoint centre = {rx + c.rect.w * s / 2 - d.x, ry + c.rect.h * s / 2 - d.y};
    SDL_RenderCopyExF(sdl, e.tex, nullptr, &d, c.rotation, &centre, SDL_FLIP_NONE);
  } else {
    SDL_RenderCopy(sdl, e.tex, nullptr, &dst);
  }
}

void Renderer::Core::PushClip(const RectF& r) {
  SDL_Rect c = Snap(view, r);
  if (!clips.empty() && !clipEmpty) {
    SDL_Rect out;
    // Disjoint clips become an empty rectangle, and pushes nested inside it stay empty through the
    // branch below.
    if (!SDL_IntersectRect(&clips.back(), &c, &out)) out = {c.x, c.y, 0, 0};
    c = out;
  } else if (clipEmpty) {
    c.w = c.h = 0;
  }
  // Pushed even when empty, so that the matching PopClip removes this entry and not an outer one.
  clips.push_back(c);
  clipEmpty = c.w <= 0 || c.h <= 0;
  // An empty clip is not passed to SDL; Draw skips the commands through clipEmpty instead.
  if (!clipEmpty) SDL_RenderSetClipRect(sdl, &c);
}

void Renderer::Core::PopClip() {
  // A pop without a push is ignored.
  if (clips.empty()) return;
  clips.pop_back();
  if (clips.empty()) {
    clipEmpty = false;
    SDL_RenderSetClipRect(sdl, nullptr);
    return;
  }
  const SDL_Rect& c = clips.back();
  clipEmpty = c.w <= 0 || c.h <= 0;
  // Stored clips are already cut to their outer ones, so restoring the top needs no new
  // intersection.
  if (!clipEmpty) SDL_RenderSetClipRect(sdl, &c);
}

void Renderer::Core::Sweep() {
  auto sweep = [&](std::unordered_map<std::string, CachedTexture>& m, size_t cap) {
    // At least 1, because entries drawn in the frame just finished have age 1 and must survive.
    const uint64_t keep = static_cast<uint64_t>(std::max(1, cacheConfig.evictAfterFrames));
    for (auto i = m.begin(); i != m.end();) {
      if (frame - i->second.lastFrame > keep) {
        if (i->second.tex) SDL_DestroyTexture(i->second.tex);
        i = m.erase(i);
      } else {
        ++i;
      }
    }
    if (m.size() <= cap) return;
    std::vector<std::pair<uint64_t, std::string>> order;
    order.reserve(m.size());
    // Keys are copied, since erasing from the map would invalidate references to its entries.
    for (auto& [key, e] : m) order.emplace_back(e.lastFrame, key);
    std::sort(order.begin(), order.end());
    // Removes the least recently used entries first: 1030 shapes with a cap of 1024 lose 6. The
    // return above keeps the subtraction from wrapping.
    for (size_t i = 0; i < order.size() - cap; ++i) {
      auto f = m.find(order[i].second);
      if (f->second.tex) SDL_DestroyTexture(f->second.tex);
      m.erase(f);
    }
  };
  sweep(texts, cacheConfig.maxEntries);
  sweep(shapes, 1024);
  for (auto i = imageTextures.begin(); i != imageTextures.end();) {
    // Picture textures do not age out; they go once the store no longer holds their id.
    if (!images || !images->Contains(ImageHandle{i->first})) {
      if (i->second.tex) SDL_DestroyTexture(i->second.tex);
      i = imageTextures.erase(i);
    } else {
      ++i;
    }
  }
}

// ---- Renderer ---------------------------------------------------------------------------------------------

Renderer::Renderer(std::shared_ptr<ImageStore> images) : core_(std::make_unique<Core>()) {
  // Passing the same store to several renderers shares the decoded pictures, while each core keeps
  // its own textures.
  core_->images = images ? std::move(images) : std::make_shared<ImageStore>();
}

Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list) {
  PrepareFrame();
  int w = 0, h = 0;
  WindowSize(w, h);
  core_->Draw(list, w, h);
}

void Renderer::SetView(const ViewTransform& v) {
  core_->view = v;
  // Without this the next Draw would overwrite the given view.
  core_->autoFit = false;
}

// Fits to the current window size instead of the view of the last Draw, so coordinates are right
// between a resize and the next frame.
ViewTransform Renderer::View() const {
  if (!core_->autoFit) return core_->view;
  int w = 0, h = 0;
  WindowSize(w, h);
  return ViewTransform::Fit(w, h);
}

void Renderer::AutoFit(bool on) { core_->autoFit = on; }
bool Renderer::AutoFit() const { return core_->autoFit; }

PointF Renderer::WindowToDesign(float x, float y) const {
  ViewTransform v = View();
  float k = WindowToPixelRatio();
  if (v.scale <= 0) return {0, 0};
  // Goes to pixels first and then undoes the view: x 150 with ratio 2, offset 100 and scale 2
  // gives (300 - 100) / 2 = 100.
  return {(x * k - v.offsetX) / v.scale, (y * k - v.offsetY) / v.scale};
}

PointF Renderer::DesignToWindow(float x, float y) const {
  ViewTransform v = View();
  float k = WindowToPixelRatio();
  if (k <= 0) k = 1;
  return {(x * v.scale + v.offsetX) / k, (y * v.scale + v.offsetY) / k};
}

std::vector<uint8_t> Renderer::ReadPixels(int* width, int* height) const {
  int w = 0, h = 0;
  WindowSize(w, h);
  if (width) *width = w;
  if (height) *height = h;
  std::vector<uint8_t> px(size_t(std::max(w, 0)) * std::max(h, 0) * 4);
  // Without a renderer the result is all zeros at the reported size, which may be empty.
  if (!core_->sdl || px.empty()) return px;
  if (SDL_RenderReadPixels(core_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
    Debug::LogError(std::string("reading the frame failed: ") + SDL_GetError());
    // A failed read may have written part of the buffer, so it is zeroed again.
    std::fill(px.begin(), px.end(), 0);
  }
  return px;
}

bool Renderer::SavePNG(const std::string& path) const {
  int w = 0, h = 0;
  std::vector<uint8_t> px = ReadPixels(&w, &h);
  if (px.empty()) {
    Debug::LogError("screenshot failed: no frame to save (" + path + ")");
    return false;
  }
  // The surface borrows the pixel buffer without copying it, so px must outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  const ImageApi* img = ImageApi::Get();
  bool ok = s && img && img->IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Debug::LogError("screenshot failed: " + path + " (" + SDL_GetError() + ")");
  if (s) SDL_FreeSurface(s);
  return ok;
}

ImageStore& Renderer::Images() { return *core_->images; }
const std::shared_ptr<ImageStore>& Renderer::ImageStorePtr() const { return core_->images; }

RenderStats Renderer::Stats() const {
  RenderStats s = core_->stats;
  s.textCacheSize = core_->texts.size();
  return s;
}

// New limits take hold at the next Sweep, not at once.
void Renderer::SetTextCacheConfig(const TextCacheConfig& c) { core_->cacheConfig = c; }
// Drops only textures; the decoded pictures stay in the store and are uploaded again when drawn.
void Renderer::ClearCaches() { core_->DropAll(); }
std::string Renderer::BackendName() const { return core_->backendName; }

}  // namespace plat::render
