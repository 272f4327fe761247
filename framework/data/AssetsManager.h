// The single entry point for loading shipped resources by path without suffix ("table/Language").
//
// Each kind of asset has a loader registered for its type. Text (TextAsset) is built in, on top of the
// platform's resource loader. Kinds that need the renderer or the scene (sprites, screen templates, clips)
// are registered by the layer that owns them: a loader for shipped resources, optionally a loader for
// resource packages, and optionally a cloner for getClone (instantiating a template into the scene).
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>

#include "framework/data/TextAsset.h"
#include "utils/SingerObject.h"

class AssetsManager : public SingerObject<AssetsManager> {
 public:
  // The shipped resource at `path`, or nullptr.
  template <typename T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;
  // The asset `assetName` from the existing resource package file `packageFile`, or nullptr.
  template <typename T>
  using PackageLoader = std::function<std::shared_ptr<T>(const std::string& packageFile, const std::string& assetName)>;
  // A new copy of a loaded asset.
  template <typename T>
  using Cloner = std::function<std::shared_ptr<T>(const std::shared_ptr<T>& original)>;

  // Registers (or replaces) the loaders of kind T.
  template <typename T>
  void RegisterLoader(Loader<T> loader, PackageLoader<T> packageLoader = {}, Cloner<T> cloner = {}) {
    std::lock_guard lk(mu_);
    kinds_[std::type_index(typeid(T))] = Kind{std::move(loader), std::move(packageLoader), std::move(cloner)};
  }
  template <typename T>
  void UnregisterLoader() {
    std::lock_guard lk(mu_);
    kinds_.erase(std::type_index(typeid(T)));
  }
  template <typename T>
  bool HasLoader() const {
    std::lock_guard lk(mu_);
    return kinds_.count(std::type_index(typeid(T))) > 0;
  }

  // The shipped resource of kind T at `path`; when there is none, the asset named by the last segment of
  // `path` from the package file "<data folder>/resources/<path>". With getClone, a new copy of it (through
  // the kind's cloner, else T's copy constructor). nullptr when nothing was found or T has no loader.
  template <typename T>
  std::shared_ptr<T> Load(const std::string& path, bool getClone = false) {
    Kind kind;
    {
      std::lock_guard lk(mu_);
      auto it = kinds_.find(std::type_index(typeid(T)));
      if (it == kinds_.end()) return nullptr;
      kind = it->second;
    }
    std::shared_ptr<T> res;
    if (kind.loader.has_value()) {
      if (const auto& f = std::any_cast<const Loader<T>&>(kind.loader)) res = f(path);
    }
    if (!res && kind.packageLoader.has_value()) {
      const auto& f = std::any_cast<const PackageLoader<T>&>(kind.packageLoader);
      std::string file = PackageFile(path);
      if (f && !file.empty()) res = f(file, LastSegment(path));
    }
    if (!res || !getClone) return res;
    if (kind.cloner.has_value()) {
      if (const auto& f = std::any_cast<const Cloner<T>&>(kind.cloner)) return f(res);
    }
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_shared<T>(*res);
    } else {
      return nullptr;
    }
  }

  // The text of the text resource at `path`, or defaultValue.
  std::string LoadText(const std::string& path, const std::string& defaultValue = "");

  // Asks the owners of loaded assets to drop what nothing uses (every registered GC hook runs).
  void GC();
  int AddGCHook(std::function<void()> hook);
  void RemoveGCHook(int token);

  // "<data folder>/resources/<path>" when that file exists (and the path stays inside), else "".
  static std::string PackageFile(const std::string& path);
  static std::string LastSegment(const std::string& path);

  AssetsManager();

 private:
  struct Kind {
    std::any loader, packageLoader, cloner;
  };
  mutable std::mutex mu_;
  std::map<std::type_index, Kind> kinds_;
  std::map<int, std::function<void()>> gcHooks_;
  int nextHook_ = 1;
};
