// Shared libraries opened on first use rather than at process start. Debian's SDL_mixer, SDL_image and libcurl
// bring some forty further libraries with them; loading those only when a sound, a picture or a request needs
// them keeps them out of the start-up time and out of memory in sessions that never use them.
#pragma once

#include <mutex>
#include <string>

namespace plat {

class LazyLibrary {
 public:
  explicit LazyLibrary(const char* soname) : soname_(soname) {}
  // Opens the library once (thread-safe). False, with the reason logged once, when it is not installed.
  bool Open();
  // The address of an exported symbol, or null. Only after Open() returned true.
  void* Symbol(const char* name) const;
  const std::string& error() const { return error_; }
  const char* soname() const { return soname_; }

 private:
  const char* soname_;
  std::once_flag once_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace plat

// Declares a table of function pointers named as the library's functions, filled from one LazyLibrary.
// LIST(X) names each function as X(name). The table is usable when Get() returns non-null.
#define PLAT_LAZY_MEMBER(name) decltype(&::name) name = nullptr;
#define PLAT_LAZY_RESOLVE(name)                                  \
  name = reinterpret_cast<decltype(&::name)>(lib.Symbol(#name)); \
  if (!name) missing = missing.empty() ? std::string(#name) : missing + ", " #name;
#define PLAT_LAZY_API(Type, soname, LIST)                                                 \
  struct Type {                                                                           \
    LIST(PLAT_LAZY_MEMBER)                                                                \
    static const Type* Get() {                                                            \
      static const Type* api = Type::Load();                                              \
      return api;                                                                         \
    }                                                                                     \
                                                                                          \
   private:                                                                               \
    static const Type* Load() {                                                           \
      static ::plat::LazyLibrary lib(soname);                                             \
      if (!lib.Open()) return nullptr;                                                    \
      static Type t;                                                                      \
      std::string missing;                                                                \
      t.Fill(lib, missing);                                                               \
      if (!missing.empty()) {                                                             \
        ::plat::LazyLibraryMissing(soname, missing);                                      \
        return nullptr;                                                                   \
      }                                                                                   \
      return &t;                                                                          \
    }                                                                                     \
    void Fill(::plat::LazyLibrary& lib, std::string& missing) { LIST(PLAT_LAZY_RESOLVE) } \
  };

namespace plat {
void LazyLibraryMissing(const char* soname, const std::string& names);
}
