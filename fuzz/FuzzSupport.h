// Shared set-up of the fuzz targets: a private data folder (never the player's real one), the shipped
// resources, a quiet log, and small helpers for writing inputs where the readers look for them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Once per process: the data folder is a fresh directory under $PUZZLE_FUZZ_TMP (else /dev/shm or /tmp),
// removed at exit.
void Init();
// The private data folder.
const std::string& DataDir();
// Writes bytes to a path under the data folder, creating folders; plain write, no fsync (speed).
void WriteDataFile(const std::string& relative, const std::string& bytes);
// Removes every file under the data folder, keeping the folder.
void ClearDataDir();

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
