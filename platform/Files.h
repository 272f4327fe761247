// File access for saved data: whole-file reads, and crash-safe writes (temp file, fsync, rename, fsync folder).
#pragma once
#include <optional>
#include <string>
#include <vector>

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
  // failure is Unreadable, never Absent, so that callers do not write over what they could not read: an
  // unreadable path is also held (see IsHeld) for the rest of the process.
  static ReadResult Read(const std::string& path, size_t maxBytes);
  // Size caps by kind of file: the preference file, one save, a table.
  static constexpr size_t kMaxPrefsBytes = 1u << 20;
  static constexpr size_t kMaxSaveBytes = 4u << 20;
  static constexpr size_t kMaxReadBytes = 32u << 20;
  // Read() with the general cap; nothing for an absent file and for an unreadable one (logged as an error).
  static std::optional<std::string> ReadAll(const std::string& path);
  // Writes the whole text atomically; creates missing parent folders. False (old file kept) on failure, and
  // for a held path, which is never written.
  static bool WriteAtomic(const std::string& path, const std::string& content);

  // Paths found unreadable in this process: what is there was not read, so the session runs on defaults and
  // must not replace it. The next process reads it again.
  static bool IsHeld(const std::string& path);
  // Lifts the hold on one path once its content has been read after all (a caller that re-reads it).
  static void Release(const std::string& path);
  // The paths held since the last call, in the order found; each is given out once.
  static std::vector<std::string> TakeNewlyHeld();
  // Every hold lifted (a test starting a new "process").
  static void ReleaseAll();
  // Appends text (for logs); creates the file when missing.
  static bool Append(const std::string& path, const std::string& content);
  // Renames `path` (a file, a folder, anything) to "<path>.damaged-<date>", or "...-2", "-3" ... when that
  // name is taken: a copy kept earlier is never replaced. The new path, or nothing (logged) when there was
  // nothing to move or the rename failed.
  static std::optional<std::string> MoveAside(const std::string& path, const std::string& date);
  // Today's local date as "YYYY-MM-DD".
  static std::string LocalDate();
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
};

}  // namespace plat
