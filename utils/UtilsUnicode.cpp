/*
 * Resolves backslash escapes in a single left-to-right pass and writes the result as UTF-8.
 * UnicodeToChinese copies plain runs unchanged and sends numeric escapes through ReadHex or its
 * octal loop to AppendUtf8. The only state carried from one escape to the next is a high surrogate
 * waiting for its partner. IsValidUtf8 is a separate check that the unescaping does not call, so
 * malformed bytes in a plain run pass through as they are.
 */
#include "utils/UtilsUnicode.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads exactly `digits` hex digits at text[pos]; -1 when there are fewer.
long ReadHex(std::string_view text, size_t pos, int digits) {
  // Checked before the loop so that text[pos + i] stays in range.
  if (pos + static_cast<size_t>(digits) > text.size()) return -1;
  long v = 0;
  for (int i = 0; i < digits; ++i) {
    int h = HexValue(text[pos + static_cast<size_t>(i)]);
    if (h < 0) return -1;
    v = v * 16 + h;
  }
  return v;
}

}  // namespace

void UtilsUnicode::AppendUtf8(std::string& out, uint32_t cp) {
  // Substituting before the length is chosen means every input appends something; U+FFFD then
  // takes the three-byte branch.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // U+20AC gives E2 82 AC: the top 4 bits, then two groups of 6.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool UtilsUnicode::IsValidUtf8(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len;
    uint32_t cp;
    // The lead byte's high bits give the length, and the rest start the code point. A stray
    // continuation byte matches none of the masks and is refused.
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + static_cast<size_t>(len) > n) return false;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
    // decodes to 0, below 0x80, so it is refused as overlong.
    static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(len);
  }
  return true;
}

std::string UtilsUnicode::UnicodeToChinese(std::string_view text) {
  std::string out;
  // No escape yields more bytes than it occupies, so this capacity is enough.
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  // A high surrogate from a \u escape waits here for its low half.
  uint32_t pendingHigh = 0;
  // Must run before anything else is appended, so that the replacement character lands where the
  // unpaired half stood.
  auto flushHigh = [&] {
    if (pendingHigh) {
      AppendUtf8(out, 0xFFFD);
      pendingHigh = 0;
    }
  };
  while (i < n) {
    const char c = text[i];
    if (c != '\\') {
      flushHigh();
      // Copy the run up to the next backslash in one go.
      size_t next = text.find('\\', i);
      if (next == std::string_view::npos) next = n;
      out.append(text.data() + i, next - i);
      i = next;
      continue;
    }
    if (i + 1 >= n) {  // a trailing backslash has nothing to escape
      flushHigh();
      out.push_back('\\');
      break;
    }
    const char e = text[i + 1];
    if (e == 'u') {
      long v = ReadHex(text, i + 2, 4);
      // On failure i has not moved, and control falls through to the switch, which emits the
      // letter.
      if (v >= 0) {
        const uint32_t u = static_cast<uint32_t>(v);
        i += 6;
        if (u >= 0xD800 && u <= 0xDBFF) {
          // Two high halves in a row: the earlier one can no longer be paired.
          flushHigh();
          pendingHigh = u;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
          if (pendingHigh) {
            // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (u - 0xDC00));
            pendingHigh = 0;
          } else {
            AppendUtf8(out, 0xFFFD);
          }
        } else {
          flushHigh();
          AppendUtf8(out, u);
        }
        continue;
      }
    }
    flushHigh();
    // Steps past the backslash and the letter, so i now points at any argument of \x, \c or an
    // octal escape.
    i += 2;
    switch (e) {
      case 'u':  // too few hex digits: the letter stands for itself
        out.push_back('u');
        break;
      case 'x': {
        long v = ReadHex(text, i, 2);
        if (v >= 0) {
          // The value is a code point, not a raw byte: \xE9 becomes the two bytes C3 A9.
          AppendUtf8(out, static_cast<uint32_t>(v));
          i += 2;
        } else {
          out.push_back('x');
        }
        break;
      }
      case 'a': out.push_back('\a'); break;
      case 'b': out.push_back('\b'); break;
      case 'e': out.push_back('\x1B'); break;
      case 'f': out.push_back('\f'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'v': out.push_back('\v'); break;
      case 'c': {
        if (i < n && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z'))) {
          // Clearing bit 0x20 folds to upper case, so \cj and \cJ both give 0x4A - 0x40 = 0x0A.
          out.push_back(static_cast<char>((text[i] & ~0x20) - '@'));
          ++i;
        } else {
          out.push_back('c');
        }
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          // Up to three octal digits, kept to one byte's worth.
          uint32_t v = static_cast<uint32_t>(e - '0');
          // The first digit is already in v, so at most two more are taken: \101 gives 65, the
          // letter A.
          for (int k = 0; k < 2 && i < n && text[i] >= '0' && text[i] <= '7'; ++k, ++i)
            v = v * 8 + static_cast<uint32_t>(text[i] - '0');
          // Three digits can reach 511; the mask drops the ninth bit, so \777 gives U+00FF.
          AppendUtf8(out, v & 0xFF);
        } else {
          out.push_back(e);
        }
        break;
    }
  }
  // The text may end right after a high surrogate, which still has to be written out.
  flushHigh();
  return out;
}
