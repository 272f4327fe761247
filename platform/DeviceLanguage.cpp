/*
 * Finds the device's locale name and maps it to a SystemLanguage. LocaleName takes the first
 * non-empty source in the order override, LC_ALL, LC_MESSAGES, SDL's preferred locale, LANG;
 * FromLocale then splits that name and looks up its parts. The override is the only shared state
 * and is guarded by a mutex.
 */
#include "platform/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <SDL.h>

namespace plat {
namespace {
std::mutex g_mu;
std::optional<std::string> g_override;

// tolower is undefined for negative values, so the lambda takes each byte as unsigned char.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "zh_Hant_TW.UTF-8@euro" -> {"zh", "hant", "tw"}: the codeset and modifier are dropped.
std::vector<std::string> Parts(const std::string& locale) {
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == '_' || c == '-') {
      out.push_back(Lower(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last part has no separator after it. This push also gives an empty locale one empty part,
  // so p[0] in FromLocale exists.
  out.push_back(Lower(cur));
  return out;
}
}  // namespace

std::string DeviceLanguage::LocaleName() {
  {
    // The lock covers only the copy of the override; the environment and SDL are queried without
    // it.
    std::lock_guard lk(g_mu);
    if (g_override) return *g_override;
  }
  // The locale variables that override the language list keep their precedence; otherwise the window
  // library's preferred locales (the desktop's or the phone's list), first entry.
  for (const char* var : {"LC_ALL", "LC_MESSAGES"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    std::string name;
    if (list[0].language) {
      name = list[0].language;
      if (list[0].country) name += std::string("_") + list[0].country;
    }
    // The strings belong to the list, so name has copied them before it is freed.
    SDL_free(list);
    if (!name.empty()) return name;
  }
  const char* v = std::getenv("LANG");
  return v && *v ? v : "";
}

SystemLanguage DeviceLanguage::systemLanguage() { return FromLocale(LocaleName()); }

SystemLanguage DeviceLanguage::FromLocale(const std::string& locale) {
  if (locale.empty()) return SystemLanguage::Unknown;
  std::vector<std::string> p = Parts(locale);
  const std::string& lang = p[0];
  if (lang == "c" || lang == "posix" || lang == "en") return SystemLanguage::English;
  if (lang == "zh") {
    // The first telling part wins: "zh-Hans-HK" gives Simplified because "hans" comes before "hk".
    // Parts that tell nothing are passed over, and plain "zh" ends as Chinese.
    for (size_t i = 1; i < p.size(); ++i) {
      const std::string& s = p[i];
      if (s == "hant" || s == "tw" || s == "hk" || s == "mo") return SystemLanguage::ChineseTraditional;
      if (s == "hans" || s == "cn" || s == "sg" || s == "my") return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
  }
  static const std::pair<const char*, SystemLanguage> table[] = {
      {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},  {"nl", SystemLanguage::Dutch},
      {"ru", SystemLanguage::Russian},    {"ar", SystemLanguage::Arabic},  {"vi", SystemLanguage::Vietnamese},
      {"pt", SystemLanguage::Portuguese}, {"fr", SystemLanguage::French},  {"de", SystemLanguage::German},
      {"es", SystemLanguage::Spanish},    {"it", SystemLanguage::Italian}, {"th", SystemLanguage::Thai},
      {"id", SystemLanguage::Indonesian},
  };
  // Only the language part is compared, so "pt_BR" and "pt_PT" both give Portuguese.
  for (const auto& [code, l] : table)
    if (lang == code) return l;
  return SystemLanguage::Other;
}

void DeviceLanguage::SetOverride(std::optional<std::string> locale) {
  std::lock_guard lk(g_mu);
  g_override = std::move(locale);
}

}  // namespace plat
