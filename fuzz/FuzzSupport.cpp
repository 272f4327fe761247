/*
 * Gives the process one private data folder and points the platform's data path at it. Init has to
 * come first: it fills g_dir, which the write and clear helpers work under, and a non-empty g_dir
 * also marks the set-up as done.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/Application.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {
std::string g_dir;

void RemoveDir() {
  std::error_code ec;
  if (!g_dir.empty()) fs::remove_all(g_dir, ec);
}
}  // namespace

void Init() {
  if (!g_dir.empty()) return;
  // A crash skips the clean-up at exit, so the runner names a base folder of its own that it clears itself.
  const char* env = std::getenv("PUZZLE_FUZZ_TMP");
  std::string base = env && *env ? env : fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
  std::error_code ec;
  fs::create_directories(base, ec);
  // mkdtemp overwrites the trailing X characters in place, so after the call tmpl holds the real
  // folder name.
  std::string tmpl = base + "/puzzle-fuzz-XXXXXX";
  if (!::mkdtemp(tmpl.data())) std::abort();
  g_dir = tmpl;
  // Registered after g_dir was constructed, so RemoveDir runs before that string is destroyed at
  // exit.
  std::atexit(RemoveDir);
  plat::Application::persistentDataPath(g_dir);
  plat::Application::resourcesPath(PUZZLE_FUZZ_RESOURCES);
  plat::Debug::SetEcho(false);
}

const std::string& DataDir() { return g_dir; }

void WriteDataFile(const std::string& relative, const std::string& bytes) {
  fs::path p = fs::path(g_dir) / relative;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ClearDataDir() {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(g_dir, ec)) fs::remove_all(e.path(), ec);
}

}  // namespace fuzz
