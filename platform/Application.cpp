/*
 * Keeps process-wide settings in file-level variables behind static accessors. The data and
 * resource folders are worked out on first use and then remembered, so a path set beforehand takes
 * precedence over the defaults. The product name is part of the default data path and has to be
 * set before that path is first asked for.
 */
#include "platform/Application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace plat {
namespace {
std::string g_product = PUZZLE_PRODUCT_NAME;
std::string g_data;
std::string g_res;
bool g_test = false;
std::string g_dataProblem;
bool g_quit = false;

// PUZZLE_RESOURCES, else the folder beside the running binary (installed or in the build tree).
std::string DefaultResources() {
  // A variable that is set but empty counts as not set.
  if (const char* r = std::getenv("PUZZLE_RESOURCES"); r && *r) return r;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "resources";
  return (exe.parent_path() / PUZZLE_RESOURCES_RELATIVE).lexically_normal().string();
}

std::string DefaultDataPath() {
  // The window library knows each system's place for saved data (on a phone, the app's own folder).
  if (char* pref = SDL_GetPrefPath("", g_product.c_str())) {
    // SDL allocated this string, so it is copied before being released with SDL_free. Trailing
    // slashes are then cut because callers append their own, but a lone "/" is kept.
    std::string p = pref;
    SDL_free(pref);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
  }
  std::string base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    base = std::string(h) + "/.local/share";
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
    base = std::string(pw->pw_dir) + "/.local/share";
  } else {
    // Never the shared temporary folder, where others can read or replace the saves: the working folder.
    base = std::filesystem::current_path().string();
  }
  return base + "/" + g_product;
}
}  // namespace

std::string Application::productName() { return g_product; }
void Application::productName(const std::string& n) { g_product = n; }
std::string Application::persistentDataPath() {
  if (g_data.empty()) g_data = DefaultDataPath();
  std::error_code ec;
  // The error code overload does not throw; a folder that cannot be made is found by
  // CheckDataFolder.
  std::filesystem::create_directories(g_data, ec);
  return g_data;
}
void Application::persistentDataPath(const std::string& d) { g_data = d; }
std::string Application::resourcesPath() {
  if (g_res.empty()) g_res = DefaultResources();
  return g_res;
}
std::string Application::version() { return PUZZLE_VERSION; }

std::string Application::CheckDataFolder() {
  namespace fs = std::filesystem;
  const std::string dir = persistentDataPath();
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Cleared so that a problem from an earlier check does not outlive its cause.
  g_dataProblem.clear();
  if (!fs::is_directory(dir, ec)) {
    g_dataProblem = ec ? ec.message() : "not a folder";
    return g_dataProblem;
  }
  const std::string probe = dir + "/.write-check";
  // An existing folder may still refuse writes, so a real file is created to find out.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    g_dataProblem = std::strerror(errno);
    return g_dataProblem;
  }
  // No early return here: the probe file still has to be closed and removed. The error text is
  // taken first, since those calls may change errno.
  if (::write(fd, "ok", 2) != 2) g_dataProblem = std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return g_dataProblem;
}
std::string Application::dataFolderProblem() { return g_dataProblem; }
void Application::resourcesPath(const std::string& d) { g_res = d; }
bool Application::isTestBuild() { return g_test; }
void Application::isTestBuild(bool v) { g_test = v; }
// Only raises a flag; the program stops when whoever polls quitRequested acts on it.
void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

}  // namespace plat
