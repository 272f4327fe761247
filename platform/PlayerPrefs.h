// The key-value preference store: int, float and string values in one JSON file under the data folder.
#pragma once
#include <string>

namespace plat {

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Every change is written at once; Save exists for callers that flush explicitly.
  static void Save();
  // Changes that belong together: while one is alive (on this thread; others wait), changes are held in
  // memory, and the last one to end writes them all in one file write, so a kill keeps all or none.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
  // Forget the in-memory copy so the next access re-reads the file (a new data folder, or a new process in tests).
  static void Reload();
  static std::string FilePath();
};

}  // namespace plat
