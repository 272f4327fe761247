// Pictures owned by the renderer side: decoded PNG/JPEG files or bytes, and pictures made from raw RGBA.
// The draw list refers to them by ImageHandle; each backend uploads its own texture on first use.
// Loading and creating may run on any thread (a download worker decodes there); Release, UpdateRGBA and
// drawing belong to the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"

namespace plat::render {

enum class ImageFormat { Unknown, Png, Jpeg };

// Format by magic bytes, and the size read from the header without decoding (false when unreadable).
ImageFormat SniffImageFormat(std::string_view bytes);
bool ReadImageHeaderSize(std::string_view bytes, int& width, int& height);

class ImageStore {
 public:
  // Larger pictures are refused before decoding.
  static constexpr int kMaxSide = 4096;

  ImageStore();
  ~ImageStore();
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;

  // Decode a PNG or JPEG; a null handle (and a logged error, and `error` set when given) on failure:
  // unknown format, a side above kMaxSide or zero, or a decoding error.
  ImageHandle LoadFile(const std::string& path, std::string* error = nullptr);
  // maxPixels > 0 refuses a picture whose header declares more pixels, before decoding (downloaded pictures
  // are drawn small; a tiny file can declare a huge one).
  ImageHandle LoadBytes(std::string_view bytes, std::string* error = nullptr, long maxPixels = 0);
  // A picture from width * height * 4 bytes, rows top to bottom, R G B A per pixel (straight alpha).
  ImageHandle CreateRGBA(int width, int height, const uint8_t* rgba, std::string* error = nullptr);
  // Replace the pixels of a picture of the same size (backends re-upload on next use).
  bool UpdateRGBA(ImageHandle img, const uint8_t* rgba);
  void Release(ImageHandle img);
  bool Contains(ImageHandle img) const;
  // {0, 0} for an absent handle.
  void Size(ImageHandle img, int& width, int& height) const;
  // Pixels as R G B A bytes, rows top to bottom; empty for an absent handle.
  std::vector<uint8_t> PixelsRGBA(ImageHandle img) const;
  size_t Count() const;

  // For the backends: the decoded surface (SDL_Surface*, ARGB8888) and its version, bumped by UpdateRGBA.
  void* Surface(ImageHandle img, uint32_t* version) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::render
