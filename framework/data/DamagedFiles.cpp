/*
 * Renames damaged files to dated names and deletes old temporary files left by interrupted writes.
 * MoveAside takes its date from the replaceable function behind Today and tries numbered names
 * until one is free. RemoveStaleTemporaries walks the data folder and lets IsWriterTemporary
 * decide by name, then checks the age, before it deletes anything.
 */
#include "framework/data/DamagedFiles.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string DamagedFiles::SystemToday() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buf;
}

// Returns a reference to one shared function, so assigning to the result changes the date for
// later MoveAside calls; an empty function makes MoveAside fall back to SystemToday.
std::function<std::string()>& DamagedFiles::Today() {
  static std::function<std::string()> today = &DamagedFiles::SystemToday;
  return today;
}

std::optional<std::string> DamagedFiles::MoveAside(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !fs::exists(fs::symlink_status(path, ec))) return std::nullopt;
  const std::string date = Today() ? Today()() : SystemToday();
  const std::string base = path + ".damaged-" + date;
  // For "a.txt" on 2024-05-01 this tries "a.txt.damaged-2024-05-01", then the same with "-2", up
  // to "-999". A name whose status cannot be determined counts as taken.
  for (int n = 1; n < 1000; ++n) {
    const std::string to = n == 1 ? base : base + "-" + std::to_string(n);
    std::error_code sec;
    // symlink_status: a dangling link under the name still takes the name.
    if (fs::exists(fs::symlink_status(to, sec)) || (sec && sec != std::errc::no_such_file_or_directory)) continue;
    std::error_code rec;
    fs::rename(path, to, rec);
    if (rec) {
      plat::Debug::LogError("could not keep the damaged file " + path + ": " + rec.message());
      return std::nullopt;
    }
    plat::Debug::LogWarning("damaged file kept as " + to);
    return to;
  }
  plat::Debug::LogError("could not keep the damaged file " + path + ": every kept name is taken");
  return std::nullopt;
}

bool DamagedFiles::IsWriterTemporary(const std::string& name) {
  // "." + target + "." + six characters from mkstemp; the targets are the store's ".txt" files, the
  // preference file and generated sounds, which keeps other hidden files out.
  if (name.size() < 1 + 1 + 1 + 6 || name[0] != '.' || name[name.size() - 7] != '.') return false;
  for (size_t i = name.size() - 6; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  // Drops the leading dot and the last seven characters: ".save.txt.Ab12Cd" has 16, so 8 are kept
  // from index 1, giving "save.txt".
  const std::string target = name.substr(1, name.size() - 8);
  if (target.empty() || target[0] == '.') return false;
  return EndsWith(target, ".txt") || EndsWith(target, ".json") || EndsWith(target, ".wav");
}

int DamagedFiles::RemoveStaleTemporaries(const std::string& dataDir, int minAgeSeconds) {
  std::error_code ec;
  // The status is that of the path itself, so a data folder that is a symbolic link is not walked.
  if (dataDir.empty() || !fs::is_directory(fs::symlink_status(dataDir, ec))) return 0;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  fs::recursive_directory_iterator it(dataDir, fs::directory_options::skip_permission_denied, ec);
  // An error while stepping ends the walk; files removed until then still count.
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::directory_entry& e = *it;
    std::error_code fec;
    if (!e.is_regular_file(fec) || e.is_symlink(fec)) continue;
    if (!IsWriterTemporary(e.path().filename().string())) continue;
    const auto written = e.last_write_time(fec);
    // A file whose time cannot be read is kept, as its age is unknown.
    if (fec || now - written < std::chrono::seconds(minAgeSeconds)) continue;
    if (fs::remove(e.path(), fec)) {
      ++removed;
      plat::Debug::Log("removed the leftover of an unfinished write: " + e.path().string());
    }
  }
  return removed;
}
