// The language the device is set to. On Linux it comes from the locale environment (LC_ALL, then
// LC_MESSAGES, then LANG: the first one set and not empty), as a user's programs would read it.
#pragma once
#include <optional>
#include <string>

namespace plat {

enum class SystemLanguage {
  Unknown = 0,
  English,
  Chinese,  // Chinese with no script or region that says which
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  Dutch,
  Russian,
  Arabic,
  Vietnamese,
  Portuguese,
  French,
  German,
  Spanish,
  Italian,
  Thai,
  Indonesian,
  Other,  // a language this list does not name
};

class DeviceLanguage {
 public:
  // The device's language, from the override when one is set, else from the locale environment.
  static SystemLanguage systemLanguage();
  // The locale name in use ("zh_TW.UTF-8"); "" when none of the variables is set.
  static std::string LocaleName();
  // Reads a locale name: "zh_TW.UTF-8", "zh-Hant", "pt_BR", "C"... ("C" and "POSIX" read as English).
  static SystemLanguage FromLocale(const std::string& locale);
  // Replaces detection with a fixed locale name (tests, or a --lang switch); nullopt restores detection.
  static void SetOverride(std::optional<std::string> locale);
};

}  // namespace plat
