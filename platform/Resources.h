// Loader of shipped text resources by path without suffix ("table/Language", "UI/messageBox").
#pragma once
#include <optional>
#include <string>

namespace plat {

class Resources {
 public:
  // Tries the path as given, then with ".txt" and ".json"; nullopt when none exists.
  static std::optional<std::string> LoadText(const std::string& path);
  // Full file path a resource path resolves to, or "" when absent.
  static std::string Resolve(const std::string& path);
};

}  // namespace plat
