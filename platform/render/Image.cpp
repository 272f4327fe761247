// Image store on SDL2_image: magic-byte and size checks before decoding, surfaces kept as ARGB8888.
#include "platform/render/Image.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include <SDL.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/ImageApi.h"

namespace plat::render {

namespace {

// Holds decoded pictures as ARGB8888 surfaces in a map from id to surface and version, guarded by
// one mutex. Encoded bytes pass a format check, a header size check and an optional pixel limit
// before SDL_image decodes them; raw RGBA goes straight into a new surface. Both paths end in Add,
// which gives out the handle. Backends fetch a surface with its version and compare versions to
// learn when their texture is stale.
uint32_t Be32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

ImageFormat SniffImageFormat(std::string_view b) {
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) return ImageFormat::Png;
  if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
      static_cast<unsigned char>(b[2]) == 0xFF)
    return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

// Looks only at the header, and leaves width and height untouched when it returns false.
bool ReadImageHeaderSize(std::string_view b, int& width, int& height) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data());
  const size_t n = b.size();
  switch (SniffImageFormat(b)) {
    case ImageFormat::Png:
      // The first chunk must be IHDR: length 13, then width and height big-endian.
      if (n < 24 || Be32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
      if (Be32(p + 16) > 0x7FFFFFFF || Be32(p + 20) > 0x7FFFFFFF) return false;
      width = static_cast<int>(Be32(p + 16));
      height = static_cast<int>(Be32(p + 20));
      return true;
    case ImageFormat::Jpeg: {
      // Walk the marker segments up to the first start-of-frame.
      size_t i = 2;
      while (i + 4 <= n) {
        if (p[i] != 0xFF) return false;
        unsigned char m = p[i + 1];
        if (m == 0xFF) {  // fill byte
          ++i;
          continue;
        }
        if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // segments without a length
          i += 2;
          continue;
        }
        // The length counts its own two bytes but not the marker, so a value below 2 is malformed
        // and the next segment starts at i + 2 + len: with i = 2 and len = 16 that is 20.
        size_t len = (size_t(p[i + 2]) << 8) | p[i + 3];
        if (len < 2) return false;
        // Frame headers use C0 to CF except C4, C8 and CC, which the JPEG standard sets aside for
        // other segments.
        bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
          // Seven bytes cover the length, one precision byte, the height and the width; the last
          // byte read is at i + 8.
          if (len < 7 || i + 9 > n) return false;
          height = (p[i + 5] << 8) | p[i + 6];
          width = (p[i + 7] << 8) | p[i + 8];
          return true;
        }
        if (m == 0xDA || m == 0xD9) return false;  // scan data before any frame header
        i += 2 + len;
      }
      return false;
    }
    default: return false;
  }
}

struct ImageStore::Impl {
  struct Entry {
    SDL_Surface* surface = nullptr;
    uint32_t version = 1;
  };
  mutable std::mutex mu;
  std::unordered_map<uint32_t, Entry> images;
  // Released ids are not given out again before the counter wraps, so an old handle finds nothing
  // instead of another picture, and backends can key their textures by id.
  uint32_t nextId = 1;

  ~Impl() {
    for (auto& [id, e] : images) SDL_FreeSurface(e.surface);
  }

  // Takes ownership of the surface. Callers decode and convert beforehand, so the lock is held
  // only for the insert.
  ImageHandle Add(SDL_Surface* s) {
    std::lock_guard lock(mu);
    uint32_t id = nextId++;
    images[id] = {s, 1};
    return ImageHandle{id};
  }
};

ImageStore::ImageStore() : impl_(std::make_unique<Impl>()) {}
ImageStore::~ImageStore() = default;

static ImageHandle Fail(const std::string& msg, std::string* error) {
  Debug::LogError(msg);
  if (error) *error = msg;
  return {};
}

ImageHandle ImageStore::LoadFile(const std::string& path, std::string* error) {
  auto data = Files::ReadAll(path);
  if (!data) return Fail("cannot read picture file: " + path, error);
  std::string err;
  ImageHandle h = LoadBytes(*data, &err);
  if (!h) {
    if (error) *error = err + " (" + path + ")";
  }
  return h;
}

ImageHandle ImageStore::LoadBytes(std::string_view bytes, std::string* error, long maxPixels) {
  ImageFormat fmt = SniffImageFormat(bytes);
  if (fmt == ImageFormat::Unknown) return Fail("picture refused: not PNG or JPEG", error);
  int w = 0, h = 0;
  if (!ReadImageHeaderSize(bytes, w, h)) return Fail("picture refused: unreadable header", error);
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
    return Fail("picture refused: " + std::to_string(w) + " x " + std::to_string(h) + " is outside 1.." +
                    std::to_string(kMaxSide),
                error);
  // Both sides are at most kMaxSide here, so the product is at most 16,777,216 and fits even a
  // 32-bit long. A limit of 1,000,000 refuses 1200 x 900.
  if (maxPixels > 0 && static_cast<long>(w) * h > maxPixels)
    return Fail("picture refused: " + std::to_string(w) + " x " + std::to_string(h) + " is more than " +
                    std::to_string(maxPixels) + " pixels",
                error);
  const ImageApi* img = ImageApi::Get();
  if (!img) return Fail("picture could not be decoded: the picture library (SDL_image) is not installed", error);
  // Reads the caller's bytes without copying them, so they must stay valid until the stream is
  // closed.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return Fail(std::string("picture: ") + SDL_GetError(), error);
  SDL_Surface* raw = fmt == ImageFormat::Png ? img->IMG_LoadPNG_RW(rw) : img->IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (!raw) return Fail(std::string("picture could not be decoded: ") + SDL_GetError(), error);
  // The header may lie about the size; the decoded one is what counts.
  if (raw->w > kMaxSide || raw->h > kMaxSide) {
    SDL_FreeSurface(raw);
    return Fail("picture refused: decoded size is too large", error);
  }
  // One stored format lets UpdateRGBA and PixelsRGBA convert without asking what the file held.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return Fail(std::string("picture conversion failed: ") + SDL_GetError(), error);
  return impl_->Add(s);
}

ImageHandle ImageStore::CreateRGBA(int width, int height, const uint8_t* rgba, std::string* error) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !rgba)
    return Fail("picture refused: bad size for raw pixels", error);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return Fail(std::string("picture: ") + SDL_GetError(), error);
  // RGBA32 means the byte order R, G, B, A on either endianness, while ARGB8888 is a packed 32-bit
  // value. Source rows are tightly packed; surface rows follow their own pitch.
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                    s->pitch);
  return impl_->Add(s);
}

// The size comes from the stored surface, so rgba must hold its width * height * 4 bytes. The
// version bump makes Core::Image replace its texture.
bool ImageStore::UpdateRGBA(ImageHandle img, const uint8_t* rgba) {
  std::lock_guard lock(impl_->mu);
  auto it = impl_->images.find(img.id);
  if (it == impl_->images.end() || !rgba) return false;
  SDL_Surface* s = it->second.surface;
  SDL_ConvertPixels(s->w, s->h, SDL_PIXELFORMAT_RGBA32, rgba, s->w * 4, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  ++it->second.version;
  return true;
}

// A backend's texture for this id outlives the call until its Sweep finds the id missing.
void ImageStore::Release(ImageHandle img) {
  std::lock_guard lock(impl_->mu);
  auto it = impl_->images.find(img.id);
  if (it == impl_->images.end()) return;
  SDL_FreeSurface(it->second.surface);
  impl_->images.erase(it);
}

bool ImageStore::Contains(ImageHandle img) const {
  std::lock_guard lock(impl_->mu);
  return impl_->images.count(img.id) != 0;
}

void ImageStore::Size(ImageHandle img, int& width, int& height) const {
  std::lock_guard lock(impl_->mu);
  auto it = impl_->images.find(img.id);
  width = it == impl_->images.end() ? 0 : it->second.surface->w;
  height = it == impl_->images.end() ? 0 : it->second.surface->h;
}

std::vector<uint8_t> ImageStore::PixelsRGBA(ImageHandle img) const {
  std::lock_guard lock(impl_->mu);
  auto it = impl_->images.find(img.id);
  if (it == impl_->images.end()) return {};
  SDL_Surface* s = it->second.surface;
  std::vector<uint8_t> out(size_t(s->w) * s->h * 4);
  SDL_ConvertPixels(s->w, s->h, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, out.data(),
                    s->w * 4);
  return out;
}

size_t ImageStore::Count() const {
  std::lock_guard lock(impl_->mu);
  return impl_->images.size();
}

// The store keeps ownership and the lock ends on return, so the pointer is valid only until
// Release. The version is left alone when the handle is absent.
void* ImageStore::Surface(ImageHandle img, uint32_t* version) const {
  std::lock_guard lock(impl_->mu);
  auto it = impl_->images.find(img.id);
  if (it == impl_->images.end()) return nullptr;
  if (version) *version = it->second.version;
  return it->second.surface;
}

}  // namespace plat::render
