/*
 * Loads a shared library on the first Open(), keeps the outcome for later calls, and serves symbol
 * lookups from the handle.
 */
#include "platform/LazyLibrary.h"

#include <dlfcn.h>

#include "platform/Log.h"

namespace plat {

bool LazyLibrary::Open() {
  // A failed dlopen is final too: later calls return false without trying or logging again.
  std::call_once(once_, [this] {
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* why = dlerror();
      error_ = why ? why : "not found";
      Debug::LogWarning(std::string("library ") + soname_ + " could not be loaded: " + error_);
    }
  });
  return handle_ != nullptr;
}

void* LazyLibrary::Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

void LazyLibraryMissing(const char* soname, const std::string& names) {
  Debug::LogWarning(std::string("library ") + soname + " lacks " + names + "; it is not used");
}

}  // namespace plat
