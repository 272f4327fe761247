/*
 * Holds the process-wide network settings, filled from the environment on first use.
 */
#include "platform/net/NetSettings.h"

#include <cstdlib>

namespace plat::net {

std::string NormalizeBaseUrl(const std::string& url) {
  if (url.empty() || url.back() == '/') return url;
  return url + "/";
}

static Settings& raw() {
  static Settings s;
  return s;
}

Settings& settings() {
  static bool loaded = [] {
    LoadSettingsFromEnvironment();
    return true;
  }();
  (void)loaded;
  return raw();
}

void LoadSettingsFromEnvironment() {
  // Uses raw() because settings() calls this while initialising its static, and must not be
  // re-entered.
  if (const char* v = std::getenv("PUZZLE_SERVER_URL"); v && *v) raw().serverUrl = NormalizeBaseUrl(v);
}

}  // namespace plat::net
