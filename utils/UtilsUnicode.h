// Escape resolution for stored JSON text, and the small UTF-8 helpers it needs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class UtilsUnicode {
 public:
  // Resolves backslash escapes the way a regular-expression unescape does: \uXXXX (UTF-16 units; surrogate
  // pairs are joined), \xXX, octal \0..\377, \a \b \e \f \n \r \t \v, \cX (X a letter); a backslash before
  // any other character yields that character. The result is UTF-8; a lone surrogate becomes U+FFFD, and
  // an incomplete escape (a trailing backslash, \u with fewer than four hex digits) is kept as written
  // minus the backslash rather than rejecting the whole text.
  static std::string UnicodeToChinese(std::string_view text);

  // Appends one code point as UTF-8 (invalid code points as U+FFFD).
  static void AppendUtf8(std::string& out, uint32_t codePoint);
  // True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
  static bool IsValidUtf8(std::string_view bytes);
};
