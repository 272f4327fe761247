/*
 * Maps a resource path to an existing file under the resources folder and reads its text.
 */
#include "platform/Resources.h"

#include <filesystem>

#include "platform/Application.h"
#include "platform/Files.h"

namespace plat {

std::string Resources::Resolve(const std::string& path) {
  if (path.empty() || path.find("..") != std::string::npos) return "";
  std::string base = Application::resourcesPath() + "/" + path;
  // If both "x.txt" and "x.json" exist, "x.txt" wins; the path without a suffix is tried last.
  for (const char* suffix : {".txt", ".json", ""}) {
    std::string p = base + suffix;
    if (Files::Exists(p) && !std::filesystem::is_directory(p)) return p;
  }
  return "";
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  std::string p = Resolve(path);
  if (p.empty()) return std::nullopt;
  return Files::ReadAll(p);
}

}  // namespace plat
