// Base of keyed tables loaded through the text data store: the document's top-level members by name.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "framework/data/JsonData.h"

class CgDataBase {
 public:
  // Entries by top-level key, in document order.
  using DataMap = nlohmann::ordered_map<std::string, JsonData>;

  virtual ~CgDataBase() = default;

  // Load with the resource fallback that strips a "Resources/" prefix.
  bool IsResources = false;
  // Path of the table, relative to the data folder / resource root.
  std::string Load_Path;

  // Sets IsResources, sets Load_Path only when not yet set, then Init.
  void SetPath(const std::string& path, bool isResources);
  // InitStart, load the table on first access, InitEnd.
  void Init();
  // The held map; created (and loaded from Load_Path, when set) when none is held.
  DataMap& AllDatas();
  // Sets Load_Path when `path` is not empty, then Init; the document is read again only when no map is held.
  void ReLoad(const std::string& path);
  // Number of top-level members of the last document read.
  int Count() const { return count; }

  // Clears and drops the map, then Init (reloads from the same path).
  virtual void Reset();
  // Called for each entry as it is added while loading.
  virtual void AddToDoOther(const std::string& key, const JsonData& node) {}
  virtual void InitStart() {}
  virtual void InitEnd() {}
  // The node under key, or nullptr.
  virtual const JsonData* GetData(const std::string& key);
  // Writes every non-null entry as one object ("cover") to Load_Path + ".txt" under the installation
  // data folder. False when the write failed.
  virtual bool SaveData();
  // Clears and drops the map.
  virtual void ClearAllDatas();

  // A new empty map (typed tables fill their own).
  template <typename K, typename V>
  std::map<K, V> GetParseData() {
    return {};
  }

 protected:
  std::optional<DataMap> allDatas;
  int count = 0;
};
