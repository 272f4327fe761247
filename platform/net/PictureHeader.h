// Recognises a downloaded picture from its first bytes (PNG or JPEG) and reads its size from the header, so
// that an unknown format or an oversized picture is refused before any decoder sees it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::net {

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureInfo {
  PictureFormat format = PictureFormat::Unknown;
  int width = 0;
  int height = 0;
};

enum class PictureCheck { NeedMore, Ok, Refused };

struct PictureVerdict {
  PictureCheck check = PictureCheck::NeedMore;
  PictureInfo info;
  std::string reason;  // why it was refused
};

// Reads a growing buffer: call Read with all bytes received so far, as often as more arrive, until the
// verdict is Ok or Refused. Keeps its place in a JPEG's segment chain between calls, so each byte of a long
// chain of segments is walked once.
class PictureHeaderReader {
 public:
  explicit PictureHeaderReader(int maxSide = 4096) : maxSide_(maxSide) {}
  PictureVerdict Read(const uint8_t* data, size_t size);

 private:
  PictureVerdict Sized(PictureFormat f, uint32_t w, uint32_t h) const;
  PictureVerdict ReadJpeg(const uint8_t* data, size_t size);
  int maxSide_;
  size_t jpegPos_ = 2;
};

// One-shot check of a complete buffer; a header cut short is refused.
PictureVerdict InspectPicture(const uint8_t* data, size_t size, int maxSide = 4096);

}  // namespace plat::net
