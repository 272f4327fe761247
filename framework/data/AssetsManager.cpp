/*
 * Holds the parts of asset loading that do not depend on a template type: the text loaders, the
 * hooks that GC runs, and the path handling for package files. Load, in the header, tries the
 * shipped resource first and then uses PackageFile and LastSegment. One mutex guards both the
 * loader and the hook maps.
 */
#include "framework/data/AssetsManager.h"

#include <filesystem>
#include <vector>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;

AssetsManager::AssetsManager() {
  // Text: the shipped resource, else a package file that holds the text itself.
  RegisterLoader<TextAsset>(
      [](const std::string& path) -> std::shared_ptr<TextAsset> {
        std::optional<std::string> text = plat::Resources::LoadText(path);
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
      },
      [](const std::string& file, const std::string&) -> std::shared_ptr<TextAsset> {
        std::optional<std::string> text = plat::Files::ReadAll(file);
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
      });
}

std::string AssetsManager::LoadText(const std::string& path, const std::string& defaultValue) {
  std::shared_ptr<TextAsset> asset = Load<TextAsset>(path, false);
  return asset ? asset->text : defaultValue;
}

void AssetsManager::GC() {
  std::vector<std::function<void()>> hooks;
  {
    // Copied under the lock and run after it, so a hook may itself call AddGCHook or RemoveGCHook,
    // which take the same non-recursive mutex.
    std::lock_guard lk(mu_);
    for (auto& [token, hook] : gcHooks_) hooks.push_back(hook);
  }
  for (auto& hook : hooks)
    if (hook) hook();
}

int AssetsManager::AddGCHook(std::function<void()> hook) {
  std::lock_guard lk(mu_);
  int token = nextHook_++;
  gcHooks_[token] = std::move(hook);
  return token;
}

void AssetsManager::RemoveGCHook(int token) {
  std::lock_guard lk(mu_);
  gcHooks_.erase(token);
}

std::string AssetsManager::PackageFile(const std::string& path) {
  // Two dots in a row are refused anywhere, so a name such as a..b is turned down too.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/' || path.front() == '\\') return "";
  std::string file = plat::Application::persistentDataPath() + "/resources/" + path;
  // With an error code, a failed file query yields false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(file, ec) ? file : "";
}

std::string AssetsManager::LastSegment(const std::string& path) {
  // table/Language gives Language; a path without a separator comes back whole.
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}
