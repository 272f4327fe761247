/*
 * Reads a picture's format and size from its first bytes, so an oversized or foreign file can be
 * refused before it is decoded. Read tells PNG from JPEG by the first byte, ReadJpeg walks the
 * JPEG segments, and both end in Sized, which checks the limits. While the bytes do not yet
 * decide, the verdict asks for more, and the caller passes the same picture again from its start
 * with more data; InspectPicture has all the data, so it turns that verdict into a refusal.
 */
#include "platform/net/PictureHeader.h"

#include <algorithm>
#include <cstring>

namespace plat::net {

namespace {
const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t Be16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | uint32_t{p[1]}; }

PictureVerdict Refuse(std::string why) {
  PictureVerdict v;
  v.check = PictureCheck::Refused;
  v.reason = std::move(why);
  return v;
}

// Start-of-frame markers carry the picture's size; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// conditioning) share the range but are not frames.
bool IsStartOfFrame(uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }
}  // namespace

PictureVerdict PictureHeaderReader::Sized(PictureFormat f, uint32_t w, uint32_t h) const {
  if (w == 0 || h == 0) return Refuse("picture header gives an empty size");
  // Compared as unsigned before the casts to int below, so a huge PNG width cannot turn negative
  // and slip past.
  if (w > static_cast<uint32_t>(maxSide_) || h > static_cast<uint32_t>(maxSide_))
    return Refuse("picture of " + std::to_string(w) + " x " + std::to_string(h) + " is larger than " +
                  std::to_string(maxSide_) + " x " + std::to_string(maxSide_));
  PictureVerdict v;
  v.check = PictureCheck::Ok;
  v.info = {f, static_cast<int>(w), static_cast<int>(h)};
  return v;
}

PictureVerdict PictureHeaderReader::ReadJpeg(const uint8_t* d, size_t n) {
  // Resumes at the first segment not yet walked, so one reader must serve one picture only.
  size_t pos = jpegPos_;
  for (;;) {
    if (pos >= n) break;
    if (d[pos] != 0xFF) return Refuse("corrupt JPEG header");
    size_t m = pos;
    while (m < n && d[m] == 0xFF) ++m;  // fill bytes before a marker
    if (m >= n) break;
    uint8_t marker = d[m];
    if (marker == 0x00 || marker == 0xD8) return Refuse("corrupt JPEG header");
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a segment
      pos = m + 1;
      jpegPos_ = pos;
      continue;
    }
    // End of image or start of scan: the frame header has to come before either.
    if (marker == 0xD9 || marker == 0xDA) return Refuse("JPEG without a frame header");
    if (m + 3 > n) break;
    uint32_t len = Be16(d + m + 1);
    if (len < 2) return Refuse("corrupt JPEG header");
    if (IsStartOfFrame(marker)) {
      if (len < 8) return Refuse("corrupt JPEG header");
      if (m + 8 > n) break;
      // Segment: length (2), precision (1), height (2), width (2).
      return Sized(PictureFormat::Jpeg, Be16(d + m + 6), Be16(d + m + 4));
    }
    // The length counts its own two bytes but not the marker. A segment FF E0 00 10 at offset 2
    // has m = 3 and len = 16, so the next marker is at 20. That may lie beyond n, and the walk
    // then waits for more data.
    pos = m + 1 + len;
    jpegPos_ = pos;  // this segment is walked; a later call resumes after it
  }
  return {};
}

PictureVerdict PictureHeaderReader::Read(const uint8_t* d, size_t n) {
  if (n == 0) return {};
  if (d[0] == 0x89) {
    // Compares as much of the signature as has arrived, so a wrong file is refused early.
    size_t k = std::min<size_t>(n, 8);
    if (std::memcmp(d, kPngSignature, k) != 0) return Refuse("not a PNG or JPEG picture");
    if (n < 24) {
      if (n >= 16 && (Be32(d + 8) != 13 || std::memcmp(d + 12, "IHDR", 4) != 0)) return Refuse("corrupt PNG header");
      return {};
    }
    // The first chunk must be a 13-byte IHDR, with its length at 8, name at 12, width at 16 and
    // height at 20, so 24 bytes are enough.
    if (Be32(d + 8) != 13 || std::memcmp(d + 12, "IHDR", 4) != 0) return Refuse("corrupt PNG header");
    return Sized(PictureFormat::Png, Be32(d + 16), Be32(d + 20));
  }
  if (d[0] == 0xFF) {
    if (n < 2) return {};
    if (d[1] != 0xD8) return Refuse("not a PNG or JPEG picture");
    return ReadJpeg(d, n);
  }
  return Refuse("not a PNG or JPEG picture");
}

PictureVerdict InspectPicture(const uint8_t* data, size_t size, int maxSide) {
  PictureHeaderReader r(maxSide);
  PictureVerdict v = r.Read(data, size);
  if (v.check == PictureCheck::NeedMore) return Refuse(size == 0 ? "empty picture" : "picture header cut short");
  return v;
}

}  // namespace plat::net
