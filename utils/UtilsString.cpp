/*
 * Cuts paths apart, lists folders, parses numbers and converts text to and from bytes. The number
 * parsers meet in ParseWhole, which trims the text and accepts it only when all of it is a number;
 * the To... forms turn a failure into 0. Path helpers build on GetSuffix, GetFileName and
 * ReplaceAll. ToBytes and FromBytes share NormEncoding and handle the same encoding names, with
 * UTF-8 as the in-memory form on both sides. No state is kept between calls.
 */
#include "utils/UtilsString.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "platform/Log.h"
#include "utils/UtilsUnicode.h"

namespace fs = std::filesystem;

namespace {

// The result is a view into the caller's characters, so it is valid only while they are.
std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars takes no leading '+'; accept one (but not "+-1").
std::string_view StripPlus(std::string_view s) {
  // The size test leaves a lone "+" in place, which from_chars then rejects.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

// The number must fill the trimmed text: " +12 " gives 12, but "12a" fails because from_chars
// stops at the "a". On failure, overflow included, out keeps its old value.
template <typename N>
bool ParseWhole(std::string_view text, N& out) {
  std::string_view s = StripPlus(Trim(text));
  if (s.empty()) return false;
  N v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

// The dot is part of the comparison, so ".TXT" matches "a.txt" while "txt" does not.
bool SuffixEqualsIgnoreCase(const std::string& path, const std::string& suffix) {
  return UtilsString::ToLower(UtilsString::GetSuffix(path)) == UtilsString::ToLower(suffix);
}

// Lower case without "-" and "_" lets "UTF-16LE" and "utf_16le" both become "utf16le", so the
// converters compare against one spelling only.
std::string NormEncoding(const std::string& e) {
  std::string s = UtilsString::ToLower(e);
  s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
  s.erase(std::remove(s.begin(), s.end(), '_'), s.end());
  return s;
}

}  // namespace

std::string UtilsString::GetSuffix(const std::string& path) {
  size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(dot);
}

std::string UtilsString::RemoveSuffix(const std::string& path) {
  std::string suffix = GetSuffix(path);
  return suffix.empty() ? path : ReplaceAll(path, suffix, "");
}

std::string UtilsString::SuffixToOther(const std::string& path, const std::string& target_suffix) {
  std::string suffix = GetSuffix(path);
  return suffix.empty() ? path : ReplaceAll(path, suffix, target_suffix);
}

std::string UtilsString::GetFileName(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Cuts at the last dot only, so "a.txt.txt" gives "a.txt", where RemoveSuffix gives "a".
std::string UtilsString::GetFileNameNoSuffix(const std::string& path) {
  std::string name = GetFileName(path);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string UtilsString::GetPath(const std::string& path) {
  std::string name = GetFileName(path);
  // A path ending in a separator has no file name and comes back unchanged; going on would search
  // for a bare "/" and strip every separator.
  if (name.empty()) return path;
  return ReplaceAll(ReplaceAll(path, "/" + name, ""), "\\" + name, "");
}

std::vector<std::string> UtilsString::GetDirectoryFiles(const std::string& dir) {
  std::vector<std::string> files;
  std::error_code ec;
  // With an error code the constructor does not throw; a missing folder sets ec and the loop never
  // starts.
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // A separate error code makes a failed type check skip one entry instead of ending the
    // listing.
    std::error_code fec;
    if (it->is_regular_file(fec)) files.push_back(it->path().string());
  }
  // Directory iteration has no guaranteed order, so sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> UtilsString::GetDirectoryFilesWithSuffix(const std::string& dir, const std::string& suffix) {
  std::vector<std::string> files = GetDirectoryFiles(dir);
  // Without this return, an empty suffix would match only paths that contain no dot.
  if (suffix.empty()) return files;
  std::erase_if(files, [&](const std::string& f) { return !SuffixEqualsIgnoreCase(f, suffix); });
  return files;
}

std::vector<std::string> UtilsString::GetDirectoryFilesWithNotSuffix(const std::string& dir,
                                                                     const std::string& suffix) {
  std::vector<std::string> files = GetDirectoryFiles(dir);
  std::erase_if(files, [&](const std::string& f) { return SuffixEqualsIgnoreCase(f, suffix); });
  return files;
}

bool UtilsString::TryParseInt(std::string_view text, int& out) { return ParseWhole(text, out); }
bool UtilsString::TryParseLong(std::string_view text, int64_t& out) { return ParseWhole(text, out); }
bool UtilsString::TryParseDouble(std::string_view text, double& out) { return ParseWhole(text, out); }
bool UtilsString::TryParseFloat(std::string_view text, float& out) {
  // Go through double so a value beyond float's range fails instead of turning into infinity.
  double d = 0;
  if (!ParseWhole(text, d)) return false;
  float f = static_cast<float>(d);
  // "1e39" fits a double but not a float and is refused here, while the text "inf" is already
  // infinite as a double and passes.
  if (std::isinf(f) && !std::isinf(d)) return false;
  out = f;
  return true;
}

int UtilsString::ToInt(std::string_view text) {
  int v = 0;
  return TryParseInt(text, v) ? v : 0;
}
int64_t UtilsString::ToLong(std::string_view text) {
  int64_t v = 0;
  return TryParseLong(text, v) ? v : 0;
}
float UtilsString::ToFloat(std::string_view text) {
  float v = 0;
  return TryParseFloat(text, v) ? v : 0.0f;
}
// Unlike the number parsers this does not trim, so " true" is false.
bool UtilsString::ToBoolean(std::string_view text) { return ToLower(std::string(text)) == "true"; }

std::string UtilsString::ToLower(std::string text) {
  // tolower is undefined for negative values, which bytes above 0x7F can be as plain char, hence
  // the unsigned cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string UtilsString::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty search text would be found at every position without moving pos, and the loop would
  // never end.
  if (from.empty()) return text;
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (;;) {
    size_t hit = text.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out.append(to);
    // The search resumes after the match in the source text, so inserted text is never searched
    // again and `to` may contain `from`.
    pos = hit + from.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}

std::vector<std::string> UtilsString::Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Running one step past the last character treats the end as a separator, which emits the final
  // part. With "," as separator "a,,b" gives "a", "" and "b", and an empty text gives one empty
  // part.
  for (size_t i = 0; i <= text.size(); ++i) {
    // The end test must come first, since text[i] is out of range there.
    if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::vector<uint8_t> UtilsString::ToBytes(const std::string& text, const std::string& encoding) {
  const std::string enc = NormEncoding(encoding);
  std::vector<uint8_t> bytes;
  if (enc.empty() || enc == "utf8") {
    if (!UtilsUnicode::IsValidUtf8(text)) {
      plat::Debug::LogError("ToBytes: text is not valid UTF-8");
      return {};
    }
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  // Every other encoding goes code point by code point from the UTF-8 text.
  std::u32string cps;
  {
    // The decoder below takes the length from the lead byte and reads the following bytes without
    // a bounds check, so it depends on this test.
    if (!UtilsUnicode::IsValidUtf8(text)) {
      plat::Debug::LogError("ToBytes: text is not valid UTF-8");
      return {};
    }
    for (size_t i = 0; i < text.size();) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      // The lead byte's high bits give the length and its low bits start the value; each further
      // byte adds six bits. For C3 A9, len is 2, cp starts as 3 and ends as 0xE9.
      int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
      char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
      for (int k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
      cps.push_back(cp);
      i += static_cast<size_t>(len);
    }
  }
  if (enc == "ascii" || enc == "usascii" || enc == "latin1" || enc == "iso88591") {
    // Code points below the limit equal their byte value: 0xE9 fits latin1 but not ascii. One
    // character over the limit discards the whole result.
    const char32_t limit = (enc == "ascii" || enc == "usascii") ? 0x80 : 0x100;
    for (char32_t cp : cps) {
      if (cp >= limit) {
        plat::Debug::LogError("ToBytes: character not representable in " + encoding);
        return {};
      }
      bytes.push_back(static_cast<uint8_t>(cp));
    }
    return bytes;
  }
  if (enc == "utf16le" || enc == "unicode" || enc == "utf16" || enc == "utf16be" || enc == "bigendianunicode") {
    // Plain "utf16" and "unicode" mean little-endian, and no byte order mark is written.
    const bool be = enc == "utf16be" || enc == "bigendianunicode";
    auto put = [&](uint16_t u) {
      if (be) {
        bytes.push_back(static_cast<uint8_t>(u >> 8));
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
      } else {
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>(u >> 8));
      }
    };
    for (char32_t cp : cps) {
      if (cp >= 0x10000) {
        // Values beyond 16 bits become a surrogate pair. 0x1F600 leaves 0xF600, whose upper bits
        // give 0xD83D and whose low ten bits give 0xDE00.
        cp -= 0x10000;
        put(static_cast<uint16_t>(0xD800 + (cp >> 10)));
        put(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        put(static_cast<uint16_t>(cp));
      }
    }
    return bytes;
  }
  plat::Debug::LogError("ToBytes: unknown encoding " + encoding);
  return {};
}

std::string UtilsString::FromBytes(const std::vector<uint8_t>& bytes, const std::string& encoding) {
  const std::string enc = NormEncoding(encoding);
  std::string out;
  if (enc.empty() || enc == "utf8") {
    out.assign(bytes.begin(), bytes.end());
    if (!UtilsUnicode::IsValidUtf8(out)) {
      plat::Debug::LogError("FromBytes: bytes are not valid UTF-8");
      return "";
    }
    return out;
  }
  if (enc == "ascii" || enc == "usascii" || enc == "latin1" || enc == "iso88591") {
    const bool ascii = enc == "ascii" || enc == "usascii";
    for (uint8_t b : bytes) {
      if (ascii && b >= 0x80) {
        plat::Debug::LogError("FromBytes: byte outside " + encoding);
        return "";
      }
      // Each byte is its own code point, but from 0x80 up it takes two bytes in UTF-8, so it
      // cannot simply be copied.
      UtilsUnicode::AppendUtf8(out, b);
    }
    return out;
  }
  if (enc == "utf16le" || enc == "unicode" || enc == "utf16" || enc == "utf16be" || enc == "bigendianunicode") {
    const bool be = enc == "utf16be" || enc == "bigendianunicode";
    // An even count guarantees that unit(i) finds both of its bytes.
    if (bytes.size() % 2 != 0) {
      plat::Debug::LogError("FromBytes: odd byte count for " + encoding);
      return "";
    }
    for (size_t i = 0; i < bytes.size(); i += 2) {
      auto unit = [&](size_t k) {
        return static_cast<uint32_t>(be ? (bytes[k] << 8) | bytes[k + 1] : (bytes[k + 1] << 8) | bytes[k]);
      };
      uint32_t u = unit(i);
      // A high surrogate needs a whole second unit, and i + 3 is the index of that unit's last
      // byte.
      if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
        uint32_t lo = unit(i + 2);
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          // Reverses the split in ToBytes: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
          // 0x1F600.
          UtilsUnicode::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
          // Steps over the low half; the loop's own increment covers the high one.
          i += 2;
          continue;
        }
      }
      // Reached by a low surrogate on its own or a high one without a low one after it. Text
      // decoded so far is dropped.
      if (u >= 0xD800 && u <= 0xDFFF) {
        plat::Debug::LogError("FromBytes: unpaired surrogate in " + encoding);
        return "";
      }
      UtilsUnicode::AppendUtf8(out, u);
    }
    return out;
  }
  plat::Debug::LogError("FromBytes: unknown encoding " + encoding);
  return "";
}
