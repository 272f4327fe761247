// File access for saved data: whole-file reads, and crash-safe writes (temp file, fsync, rename, fsync folder).
#pragma once
#include <optional>
#include <string>

namespace plat {

class Files {
 public:
  enum class ReadStatus { Ok, Absent, Unreadable };
  struct ReadResult {
    ReadStatus status = ReadStatus::Absent;
    std::string text;   // the content when Ok
    std::string error;  // why, when Unreadable (the system's reason, or the rule it broke)
  };
  // Reads a whole local file: regular files only (a FIFO, device or folder is unreadable, and a symbolic link
  // counts as what it points to), at most maxBytes (more is unreadable). A missing file is Absent; any other
  // failure is Unreadable, never Absent, so that callers do not write over what they could not read.
  static ReadResult Read(const std::string& path, size_t maxBytes);
  static constexpr size_t kMaxReadBytes = 32u << 20;
  // Read() with the general cap; nothing for an absent file and for an unreadable one (logged as an error).
  static std::optional<std::string> ReadAll(const std::string& path);
  // Writes the whole text atomically; creates missing parent folders. False (old file kept) on failure.
  static bool WriteAtomic(const std::string& path, const std::string& content);
  // Appends text (for logs); creates the file when missing.
  static bool Append(const std::string& path, const std::string& content);
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
};

}  // namespace plat
