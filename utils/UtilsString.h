// File-name and text conversions: suffixes, folders, number parsing, byte encodings, item texts.
#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class UtilsString {
 public:
  // The text from the last "." to the end, dot included; "" when there is no dot.
  static std::string GetSuffix(const std::string& path);
  // `path` with every occurrence of its suffix text removed (unchanged when there is no suffix).
  static std::string RemoveSuffix(const std::string& path);
  // `path` with every occurrence of its suffix text replaced by `target_suffix`.
  static std::string SuffixToOther(const std::string& path, const std::string& target_suffix);
  // The part after the last "/" or "\".
  static std::string GetFileName(const std::string& path);
  static std::string GetFileNameNoSuffix(const std::string& path);
  // `path` with every "/" + file name, then every "\" + file name, removed: a/b/c.txt gives a/b.
  static std::string GetPath(const std::string& path);

  // Full paths of the plain files directly inside `dir`, sorted; empty when the folder is missing.
  static std::vector<std::string> GetDirectoryFiles(const std::string& dir);
  // Files whose suffix equals `suffix` ignoring case (".txt"); all files when `suffix` is empty.
  static std::vector<std::string> GetDirectoryFilesWithSuffix(const std::string& dir, const std::string& suffix);
  static std::vector<std::string> GetDirectoryFilesWithNotSuffix(const std::string& dir, const std::string& suffix);

  // Number parsing: surrounding white space and a leading sign are allowed; 0 when the text does not parse
  // (or overflows).
  static int ToInt(std::string_view text);
  static int64_t ToLong(std::string_view text);
  static float ToFloat(std::string_view text);
  // True exactly when the lower-cased text is "true".
  static bool ToBoolean(std::string_view text);
  // Parse helpers that say whether the text parsed.
  static bool TryParseInt(std::string_view text, int& out);
  static bool TryParseLong(std::string_view text, int64_t& out);
  static bool TryParseFloat(std::string_view text, float& out);
  static bool TryParseDouble(std::string_view text, double& out);

  // Encodings: "" or "utf-8" (checked to be well formed), "ascii", "utf-16le" ("unicode"), "utf-16be",
  // "latin1" ("iso-8859-1"). Failures and unknown names are logged as errors and give an empty result.
  static std::vector<uint8_t> ToBytes(const std::string& text, const std::string& encoding = "");
  static std::string FromBytes(const std::vector<uint8_t>& bytes, const std::string& encoding = "");

  static std::string ToLower(std::string text);
  static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
  static std::vector<std::string> Split(std::string_view text, std::string_view separators);

  // Display text of a value: numbers in decimal (floats in their shortest exact form), strings as they
  // are, enums as their number, pointers as their target's text ("" when null), else operator<<.
  template <typename T>
  static std::string ToText(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
      return v ? "true" : "false";
    } else if constexpr (std::is_same_v<D, char>) {
      return std::string(1, v);
    } else if constexpr (std::is_integral_v<D> || std::is_floating_point_v<D>) {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, v);
      return std::string(buf, r.ptr);
    } else if constexpr (std::is_enum_v<D>) {
      return ToText(static_cast<std::underlying_type_t<D>>(v));
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
      return std::string(std::string_view(v));
    } else if constexpr (std::is_pointer_v<D> || requires {
                           v.get();
                           *v;
                         }) {
      return v ? ToText(*v) : std::string();
    } else {
      std::ostringstream ss;
      ss << v;
      return ss.str();
    }
  }
};
