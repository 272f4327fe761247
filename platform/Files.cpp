/*
 * Reads whole files, replaces them in one step and sets damaged ones aside. Read puts a path it
 * found unreadable into a mutex-guarded held set, and WriteAtomic refuses such a path until
 * Release or ReleaseAll takes it out, so contents that could not be read are not replaced by new
 * ones. TakeNewlyHeld hands over the paths held since its last call. MoveAside does not touch the
 * holds: a held path still needs Release before WriteAtomic will write there.
 */
#include "platform/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Application.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace plat {

namespace {
std::mutex g_heldMu;
std::set<std::string> g_held;
// Paths as the caller spelled them, one for each new hold, until TakeNewlyHeld empties the list.
std::vector<std::string> g_newlyHeld;

// One spelling per file, so that a path read as "a//b/../c" and written as "a/c" meet.
std::string HeldKey(const std::string& path) {
  std::error_code ec;
  fs::path abs = fs::absolute(path, ec);
  // The clean-up is purely textual and does not resolve links, so a link and its target have
  // separate keys. If no absolute path can be made, the given one is used.
  return (ec ? fs::path(path) : abs).lexically_normal().string();
}

void Hold(const std::string& path, const std::string& why) {
  std::lock_guard lk(g_heldMu);
  // A path already held is neither listed nor logged again. The mutex stays locked during the
  // warning, so logging must not call back into functions that take it.
  if (!g_held.insert(HeldKey(path)).second) return;
  g_newlyHeld.push_back(path);
  Debug::LogWarning("cannot read " + path + " (" + why + "): left as it is, not written this session");
}
}  // namespace

bool Files::IsHeld(const std::string& path) {
  std::lock_guard lk(g_heldMu);
  return g_held.count(HeldKey(path)) > 0;
}

// Allows writing again. A path not yet collected by TakeNewlyHeld is still reported there.
void Files::Release(const std::string& path) {
  std::lock_guard lk(g_heldMu);
  g_held.erase(HeldKey(path));
}

std::vector<std::string> Files::TakeNewlyHeld() {
  std::lock_guard lk(g_heldMu);
  std::vector<std::string> out;
  out.swap(g_newlyHeld);
  return out;
}

void Files::ReleaseAll() {
  std::lock_guard lk(g_heldMu);
  g_held.clear();
  g_newlyHeld.clear();
}

Files::ReadResult Files::Read(const std::string& path, size_t maxBytes) {
  ReadResult r;
  // Non-blocking, so that opening a FIFO cannot hang the game; regular files ignore the flag.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is no failure: it gets no hold, so it can be created later.
    if (errno == ENOENT || errno == ENOTDIR) return r;
    r.status = ReadStatus::Unreadable;
    r.error = std::strerror(errno);
    Hold(path, r.error);
    return r;
  }
  // Failure is assumed from here on and only a complete read changes it to Ok, so the single check
  // at the end holds the path for every error in between.
  r.status = ReadStatus::Unreadable;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.error = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    r.error = "not a regular file";
  } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    r.error = "larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    std::string text(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    bool ok = true;
    while (true) {
      // Also makes room for the read that finds the end. A 100-byte file fills the buffer, which
      // grows to 4196; the next read returns 0 and the text is cut back to 100. An empty file ends
      // as Ok with an empty text.
      if (got == text.size()) text.resize(got + 4096);  // the file may have grown since fstat
      ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.error = std::strerror(errno);
        ok = false;
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
      // The size check above saw only the fstat value, so the limit is applied again to what was
      // really read. Exactly maxBytes is still accepted.
      if (got > maxBytes) {
        r.error = "larger than " + std::to_string(maxBytes) + " bytes";
        ok = false;
        break;
      }
    }
    if (ok) {
      text.resize(got);
      r.text = std::move(text);
      r.status = ReadStatus::Ok;
    }
  }
  ::close(fd);
  if (r.status == ReadStatus::Unreadable) Hold(path, r.error);
  return r;
}

// A missing file gives nullopt silently and an unreadable one logs an error each time; an empty
// file gives an empty string, not nullopt.
std::optional<std::string> Files::ReadAll(const std::string& path) {
  ReadResult r = Read(path, kMaxReadBytes);
  if (r.status == ReadStatus::Unreadable) Debug::LogError("cannot read " + path + ": " + r.error);
  if (r.status != ReadStatus::Ok) return std::nullopt;
  return std::move(r.text);
}

// write may take only part of the data: if 4 of 10 bytes go through, the loop continues with the
// other 6. On false, errno still holds the reason for the caller.
static bool WriteFd(int fd, const std::string& s) {
  const char* p = s.data();
  size_t left = s.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

namespace {
// The first failed write says why at error level; later ones (every save of a read-only folder) stay quiet.
void ReportWriteFailure(const std::string& path, int err) {
  // exchange tests and sets in one step, so of two threads failing together only one gets the
  // error level.
  static std::atomic<bool> reported{false};
  const std::string line = "write failed: " + path + " (" + std::strerror(err) + ")";
  // A folder found unwritable at start has been reported already, with its reason.
  if (!reported.exchange(true) && Application::dataFolderProblem().empty())
    Debug::LogError(line);
  else
    Debug::Routine(LogType::Warning, line);
}
}  // namespace

bool Files::WriteAtomic(const std::string& path, const std::string& content) {
  // The hold was logged when it was taken; every refused write after that stays quiet.
  if (IsHeld(path)) return false;
  fs::path target(path);
  fs::path dir = target.parent_path();
  std::error_code ec;
  // An error here is not checked, because mkstemp then fails in the missing folder and reports it.
  if (!dir.empty()) fs::create_directories(dir, ec);
  // The temporary file is in the target's own folder, since rename cannot cross file systems.
  // "saves/a.json" gives "saves/.a.json.XXXXXX", with the X's filled in by mkstemp.
  std::string tmpl = (dir.empty() ? fs::path(".") : dir).string() + "/." + target.filename().string() + ".XXXXXX";
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    ReportWriteFailure(path, errno);
    return false;
  }
  int err = 0;
  // The data must be on disk before the rename; otherwise a crash could leave the final name on an
  // incomplete file.
  bool ok = WriteFd(fd, content) && ::fsync(fd) == 0;
  // Saved at once, because close and unlink may overwrite errno.
  if (!ok) err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  // Readers see either the old file or the complete new one. The new one has the permissions
  // mkstemp gave it, not those of the file it replaces.
  if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(tmpl.c_str());
    ReportWriteFailure(path, err);
    return false;
  }
  // Syncing the folder makes the rename itself last through a crash. The file is already in place,
  // so a failure here does not change the result.
  int dfd = ::open((dir.empty() ? std::string(".") : dir.string()).c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::string Files::LocalDate() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[40];
  // tm_year counts from 1900 and tm_mon from 0, so January is stored as 0 and printed as 01.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buf;
}

std::optional<std::string> Files::MoveAside(const std::string& path, const std::string& date) {
  std::error_code ec;
  // An empty or absent path gives nullopt without a log line.
  if (path.empty() || !fs::exists(fs::symlink_status(path, ec))) return std::nullopt;
  const std::string base = path + ".damaged-" + date;
  // rename would replace an existing file, so a free name is sought first: the plain base, then
  // base-2 up to base-999.
  for (int n = 1; n < 1000; ++n) {
    const std::string to = n == 1 ? base : base + "-" + std::to_string(n);
    std::error_code sec;
    // symlink_status: a dangling link under the name still takes the name.
    if (fs::exists(fs::symlink_status(to, sec)) || (sec && sec != std::errc::no_such_file_or_directory)) continue;
    std::error_code rec;
    fs::rename(path, to, rec);
    if (rec) {
      Debug::LogError("could not keep the damaged file " + path + ": " + rec.message());
      return std::nullopt;
    }
    Debug::LogWarning("damaged file kept as " + to);
    return to;
  }
  Debug::LogError("could not keep the damaged file " + path + ": every kept name is taken");
  return std::nullopt;
}

// Writes straight to the end of the file, so unlike WriteAtomic a failure can leave part of the
// content there. A parent folder that could not be created shows up as a failed open.
bool Files::Append(const std::string& path, const std::string& content) {
  fs::path target(path);
  std::error_code ec;
  if (!target.parent_path().empty()) fs::create_directories(target.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  out << content;
  return static_cast<bool>(out);
}

// Follows links, so a dangling one gives false, as does an error.
bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// False means that nothing was removed: the path was absent or the system refused.
bool Files::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace plat
