// The text data store: JSON documents read from files under the writable data folder (falling back to the
// shipped resource of the same relative name) and written in one of three modes, in its own line layout.
//
// File format: the compact JSON text with backslash escapes resolved (so non-ASCII text is stored as
// UTF-8), broken into lines at fixed textual patterns, written with a UTF-8 byte-order mark. Reading joins
// the lines, resolves escapes again and parses. Strings kept through the store therefore cannot hold a
// double quote, backslash or line break; a write whose text would not read back as the same document is
// refused (logged, false returned, old file kept) rather than leaving an unreadable file behind.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonData.h"

class FromJson {
 public:
  inline static const std::string MODE_APPEND = "append";
  inline static const std::string MODE_COVER = "cover";
  inline static const std::string MODE_UPDATE = "update";

  // The read used by the whole system. The file "<data folder>/<name>.txt" (every "Resources/" removed from
  // the name) when it exists and parses; else, with checkResources, the name after its first "Resources/";
  // then the shipped text resource of that path; else an empty object. With isPlayerPerf the document is
  // the preference string under `name` instead, and nothing comes back when it does not parse.
  static std::optional<JsonData> LoadAsJsonDataFromResources(const std::string& name, bool checkResources = false,
                                                             bool isPlayerPerf = false);

  // The file a store name reads from in the data folder: "<data folder>/<name>.txt" for a relative name
  // (".txt" not repeated, every "Resources/" removed from the name, never from the data folder's path).
  static std::string DataFilePath(const std::string& name);

  // What was found at a store file's path.
  enum class DataFileState {
    Missing,  // nothing there
    Read,     // a store file that parsed
    Damaged,  // something there that is not a readable store file: a folder or other non-file, an
              // oversized or unreadable file, text that does not parse
  };
  // Reads the store file at the full path `path` (no fallback to shipped resources); the document when it
  // parses, else nothing, with the reason in `state` when given. Damage is logged as an error.
  static std::optional<JsonData> ReadDataFile(const std::string& path, DataFileState* state = nullptr);

  // With underIsPhone: LoadAsJsonDataFromResources(name, !saveKey.empty()) (an empty object if nothing).
  // Without it: the file `name` (".txt" added) in folder `url` (the installation data folder when empty).
  static JsonData LoadAsJsonData(const std::string& name, const std::string& url = "", bool underIsPhone = true,
                                 const std::string& saveKey = "");

  // Writes `data` to the full file path `url`. False when nothing was written.
  static bool SaveFromJsonData(const JsonData& data, const std::string& url, const std::string& mode = MODE_COVER,
                               const std::string& appendString = "\n", const std::string& encoding = "",
                               const std::string& saveKey = "");
  // Writes `data` to the file `name` (".txt" added unless present) in folder `url` (the installation data
  // folder when empty; a relative folder is taken under the writable data folder). With a saveKey the text
  // goes to the preference store under that key instead of the file. `encoding`: "" or "utf-8" (with a
  // byte-order mark), "utf-8-nobom". False when the write failed or was refused.
  static bool SaveFromJsonData(const std::string& name, const JsonData& data, const std::string& url,
                               const std::string& mode = MODE_COVER, const std::string& appendString = "\n",
                               const std::string& encoding = "", const std::string& saveKey = "");

  // File name without suffix -> document, for every ".txt" file (any case) directly in folder `path`.
  static std::map<std::string, JsonData> LoadParentPathAsJsonData(const std::string& path);

  // Where the application's own files are installed (read-only on a phone): the shipped resources folder.
  static std::string InstallDataPath();

  // The pieces of the file format, for tests, tools and fuzzing.
  // Compact text with escapes resolved.
  static std::string ToStoreText(const JsonData& data);
  // The line layout of a store text (five textual passes, then a split at line feeds).
  static std::vector<std::string> ToLines(const std::string& storeText);
  // A stored file's bytes back to a document: byte-order mark dropped, lines joined, escapes resolved,
  // parsed. nullopt (and the parser's message) when it does not parse.
  static std::optional<JsonData> ParseStoreFile(const std::string& fileText, std::string* error = nullptr);
};
