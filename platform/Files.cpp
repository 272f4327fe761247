#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Application.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace plat {

Files::ReadResult Files::Read(const std::string& path, size_t maxBytes) {
  ReadResult r;
  // Non-blocking, so that opening a FIFO cannot hang the game; regular files ignore the flag.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return r;
    r.status = ReadStatus::Unreadable;
    r.error = std::strerror(errno);
    return r;
  }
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
  return r;
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
  ReadResult r = Read(path, kMaxReadBytes);
  if (r.status == ReadStatus::Unreadable) Debug::LogError("cannot read " + path + ": " + r.error);
  if (r.status != ReadStatus::Ok) return std::nullopt;
  return std::move(r.text);
}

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
  static std::atomic<bool> reported{false};
  const std::string line = "write failed: " + path + " (" + std::strerror(err) + ")";
  // A folder found unwritable at start has been reported already, with its reason.
  if (!reported.exchange(true) && Application::dataFolderProblem().empty()) Debug::LogError(line);
  else Debug::Routine(LogType::Warning, line);
}
}  // namespace

bool Files::WriteAtomic(const std::string& path, const std::string& content) {
  fs::path target(path);
  fs::path dir = target.parent_path();
  std::error_code ec;
  if (!dir.empty()) fs::create_directories(dir, ec);
  std::string tmpl = (dir.empty() ? fs::path(".") : dir).string() + "/." + target.filename().string() + ".XXXXXX";
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    ReportWriteFailure(path, errno);
    return false;
  }
  int err = 0;
  bool ok = WriteFd(fd, content) && ::fsync(fd) == 0;
  if (!ok) err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(tmpl.c_str());
    ReportWriteFailure(path, err);
    return false;
  }
  int dfd = ::open((dir.empty() ? std::string(".") : dir.string()).c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool Files::Append(const std::string& path, const std::string& content) {
  fs::path target(path);
  std::error_code ec;
  if (!target.parent_path().empty()) fs::create_directories(target.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  out << content;
  return static_cast<bool>(out);
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace plat
