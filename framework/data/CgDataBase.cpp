/*
 * Fills a map of JSON nodes, keyed by top-level name, from the table at Load_Path the first time
 * it is asked for. SetPath, ReLoad and Reset all go through Init, which wraps that lazy load
 * between the InitStart and InitEnd hooks. While a map is held no file is read, so only
 * ClearAllDatas, or a hook that drops the map, makes the next access load again.
 */
#include "framework/data/CgDataBase.h"

#include "framework/data/FromJson.h"

void CgDataBase::SetPath(const std::string& path, bool isResources) {
  IsResources = isResources;
  // The first path wins: a second SetPath changes IsResources but not the table's path; ReLoad is
  // the way to change that.
  if (Load_Path.empty()) Load_Path = path;
  Init();
}

void CgDataBase::Init() {
  InitStart();
  AllDatas();
  InitEnd();
}

CgDataBase::DataMap& CgDataBase::AllDatas() {
  if (allDatas) return *allDatas;
  // Created before loading, so a hook that calls AllDatas meanwhile gets this partly filled map
  // instead of starting a second load.
  allDatas.emplace();
  if (Load_Path.empty()) return *allDatas;
  std::optional<JsonData> doc = IsResources
                                    ? FromJson::LoadAsJsonDataFromResources(Load_Path, true, false)
                                    : std::optional<JsonData>(FromJson::LoadAsJsonData(Load_Path, "", true, ""));
  if (!doc) return *allDatas;
  // Counts the members of the document, including an empty-named one that the loop below skips.
  count = static_cast<int>(doc->is_object() ? doc->size() : 0);
  if (!doc->is_object()) return *allDatas;
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    const std::string& key = it.key();
    if (key.empty() || allDatas->find(key) != allDatas->end()) continue;
    AddToDoOther(key, it.value());
    // AddToDoOther may drop the map (a typed table keeping only its rows); keep loading into a fresh one.
    if (!allDatas) allDatas.emplace();
    allDatas->emplace(std::string(key), JsonData(it.value()));
  }
  return *allDatas;
}

void CgDataBase::ReLoad(const std::string& path) {
  if (!path.empty()) Load_Path = path;
  Init();
}

void CgDataBase::Reset() {
  ClearAllDatas();
  Init();
}

const JsonData* CgDataBase::GetData(const std::string& key) {
  DataMap& map = AllDatas();
  auto it = map.find(key);
  // The pointer leads into the map's own storage and holds only until entries are added or the map
  // is dropped.
  return it == map.end() ? nullptr : &it->second;
}

bool CgDataBase::SaveData() {
  JsonData doc = JsonData::object();
  for (const auto& [key, node] : AllDatas())
    if (!node.is_null()) doc[key] = node;
  // "table/A" becomes "table/A.txt", while a path that already contains ".txt" is left alone.
  std::string name = Load_Path.find(".txt") == std::string::npos ? Load_Path + ".txt" : Load_Path;
  return FromJson::SaveFromJsonData(name, doc, FromJson::InstallDataPath() + "/", FromJson::MODE_COVER, "\n");
}

void CgDataBase::ClearAllDatas() {
  if (allDatas) allDatas->clear();
  allDatas.reset();
}
