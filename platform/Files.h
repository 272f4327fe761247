// File access for saved data: whole-file reads, and crash-safe writes (temp file, fsync, rename, fsync folder).
#pragma once
#include <optional>
#include <string>

namespace plat {

class Files {
 public:
  static std::optional<std::string> ReadAll(const std::string& path);
  // Writes the whole text atomically; creates missing parent folders. False (old file kept) on failure.
  static bool WriteAtomic(const std::string& path, const std::string& content);
  // Appends text (for logs); creates the file when missing.
  static bool Append(const std::string& path, const std::string& content);
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
};

}  // namespace plat
