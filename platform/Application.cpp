#include "platform/Application.h"

#include <cstdlib>
#include <filesystem>

namespace plat {
namespace {
std::string g_product = PUZZLE_PRODUCT_NAME;
std::string g_data;
std::string g_res;
bool g_test = false;
bool g_quit = false;

// PUZZLE_RESOURCES, else the folder beside the running binary (installed or in the build tree).
std::string DefaultResources() {
  if (const char* r = std::getenv("PUZZLE_RESOURCES"); r && *r) return r;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "resources";
  return (exe.parent_path() / PUZZLE_RESOURCES_RELATIVE).lexically_normal().string();
}

std::string DefaultDataPath() {
  std::string base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    base = std::string(h) + "/.local/share";
  } else {
    base = "/tmp";
  }
  return base + "/" + g_product;
}
}  // namespace

std::string Application::productName() { return g_product; }
void Application::productName(const std::string& n) { g_product = n; }
std::string Application::persistentDataPath() {
  if (g_data.empty()) g_data = DefaultDataPath();
  std::error_code ec;
  std::filesystem::create_directories(g_data, ec);
  return g_data;
}
void Application::persistentDataPath(const std::string& d) { g_data = d; }
std::string Application::resourcesPath() {
  if (g_res.empty()) g_res = DefaultResources();
  return g_res;
}
std::string Application::version() { return PUZZLE_VERSION; }
void Application::resourcesPath(const std::string& d) { g_res = d; }
bool Application::isTestBuild() { return g_test; }
void Application::isTestBuild(bool v) { g_test = v; }
void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

}  // namespace plat
