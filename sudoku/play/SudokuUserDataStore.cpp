#include "sudoku/play/SudokuUserDataStore.h"

#include <algorithm>
#include <filesystem>

#include "framework/data/DamagedFiles.h"
#include "framework/data/FromJson.h"
#include "framework/data/UtilsJson.h"
#include "framework/settings/SettingManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "sudoku/play/SudokuWrap.h"
#include "utils/UtilsString.h"

namespace fs = std::filesystem;

namespace {

// The member as a decimal integer, or nothing when it is missing or does not read as one.
std::optional<int> ReadableInt(const JsonData& node, const std::string& key) {
  const JsonData* m = UtilsJson::GetJsonDataFromKey(node, key);
  if (!m || m->is_null()) return std::nullopt;
  int v = 0;
  if (!UtilsString::TryParseInt(UtilsJson::ToJson(m), v)) return std::nullopt;
  return v;
}

// N of a file named "cp_N.txt".
std::optional<int> ChapterOfFileName(const std::string& path) {
  std::string stem = fs::path(path).stem().string();
  const std::string prefix = SudokuCpUserData::CP;
  if (stem.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  int n = 0;
  if (!UtilsString::TryParseInt(std::string_view(stem).substr(prefix.size()), n)) return std::nullopt;
  return n;
}

}  // namespace

int SudokuUserDataStore::DefaultLife() { return SettingManager::GetSettingParamValue("Life"); }
int SudokuUserDataStore::DefaultTools() { return SettingManager::GetSettingParamValue("Tool_Times"); }

void SudokuUserDataStore::Load(SudokuUserData& data, const JsonData* record) {
  const JsonData* r = record && record->is_object() ? record : nullptr;
  data.index = UtilsJson::GetIntFromKey(r, "index", 0);
  data.time = UtilsJson::GetIntFromKey(r, "time", 0);
  data.bestTime = UtilsJson::GetIntFromKey(r, "bestTime", 0);
  data.life = UtilsJson::GetIntFromKey(r, "life", DefaultLife());
  data.tools = UtilsJson::GetIntFromKey(r, "tools", DefaultTools());
  data.score = UtilsJson::GetIntFromKey(r, "score", 0);
  // Only the text form is ours; any other kind of member (an array, an object) is not a cell list.
  const JsonData* kowned = UtilsJson::GetJsonDataFromKey(r, "kowned");
  if (kowned && (kowned->is_string() || kowned->is_number_integer()))
    data.kowned = UtilsJson::GetListIntFromKey(r, "kowned");
  else
    data.kowned.clear();
  data.notes.clear();
  if (const JsonData* notes = UtilsJson::GetJsonDataFromKey(r, "notes"); notes && notes->is_object()) {
    for (const auto& [key, value] : notes->items()) {
      int cell = 0;
      if (!UtilsString::TryParseInt(key, cell) || cell < 0 || !value.is_array()) continue;
      std::vector<int> values;
      for (const JsonData& v : value)
        if (v.is_number_integer() && v.get<long long>() >= 1 && v.get<long long>() <= 9) values.push_back(v.get<int>());
      if (!values.empty()) data.notes[cell] = std::move(values);
    }
  }
}

std::shared_ptr<SudokuUserData> SudokuUserDataStore::Create(const JsonData* record) {
  auto data = std::make_shared<SudokuUserData>();
  Load(*data, record);
  return data;
}

JsonData SudokuUserDataStore::ToJson(const SudokuUserData& data) {
  JsonData j = JsonData::object();
  j["index"] = data.index;
  j["time"] = data.time;
  j["bestTime"] = data.bestTime;
  j["life"] = data.life;
  j["tools"] = data.tools;
  j["score"] = data.score;
  j["kowned"] = UtilsJson::GetListString(data.kowned);
  // Written only when there are notes, so a game without them saves exactly as before.
  if (!data.notes.empty()) {
    JsonData notes = JsonData::object();
    for (const auto& [cell, values] : data.notes) notes[std::to_string(cell)] = values;
    j["notes"] = std::move(notes);
  }
  return j;
}

bool SudokuUserDataStore::KeepIfDamaged(const std::string& name) {
  const std::string file = FromJson::DataFilePath(name);
  FromJson::DataFileState state = FromJson::DataFileState::Missing;
  std::optional<JsonData> doc = FromJson::ReadDataFile(file, &state);
  // An unreadable file is held as it is (the save refused), not moved: it was never seen to be damaged.
  if (state == FromJson::DataFileState::Unreadable) SudokuWrap::TellUnreadableSaves();
  if (state == FromJson::DataFileState::Missing || state == FromJson::DataFileState::Unreadable) return false;
  if (doc && doc->is_object()) return false;
  return DamagedFiles::MoveAside(file).has_value();
}

std::vector<SudokuCpUserDataStore::DamagedProgress>& SudokuCpUserDataStore::Damaged() {
  static std::vector<DamagedProgress> damaged;
  return damaged;
}

std::vector<SudokuCpUserDataStore::DamagedProgress> SudokuCpUserDataStore::TakeDamaged() {
  std::vector<DamagedProgress> out;
  out.swap(Damaged());
  return out;
}

bool SudokuCpUserDataStore::IsChapterFileName(const std::string& fileName) {
  // Only the name counts: the folders above (the data folder's own path among them) may hold anything.
  return fs::path(fileName).extension() == ".txt" && ChapterOfFileName(fileName).has_value();
}

std::vector<std::string> SudokuCpUserDataStore::GetCpUserDataFile() {
  std::vector<std::string> files;
  const fs::path dir = fs::path(plat::Application::persistentDataPath()) / SudokuCpUserData::Save_Path;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    // Anything under a chapter file's name is listed, a folder too: reading it finds the damage.
    if (IsChapterFileName(e.path().filename().string())) files.push_back(e.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::shared_ptr<SudokuCpUserData> SudokuCpUserDataStore::CreateCPUserData(const std::string& path) {
  const std::string file = FromJson::DataFilePath(path);
  FromJson::DataFileState state = FromJson::DataFileState::Missing;
  std::optional<JsonData> doc = FromJson::ReadDataFile(file, &state);
  // A file that cannot be read stays where it is, and its chapter plays on defaults without saving over it.
  if (state == FromJson::DataFileState::Missing || state == FromJson::DataFileState::Unreadable) return nullptr;
  // Every record this store writes is an object with the chapter's number: anything else was not written
  // whole, or not by us.
  if (!doc || !doc->is_object() || doc->empty()) {
    plat::Debug::LogWarning("chapter progress file cannot be read: " + file);
    DamagedProgress d;
    d.chapter = ChapterOfFileName(file).value_or(-1);
    // Kept aside before the chapter falls back to its defaults, so that the next save cannot write over it.
    d.keptAt = DamagedFiles::MoveAside(file).value_or("");
    Damaged().push_back(std::move(d));
    return nullptr;
  }
  auto data = std::make_shared<SudokuCpUserData>();
  Load(*data, &*doc);
  if (!ReadableInt(*doc, "index")) {
    std::optional<int> n = ChapterOfFileName(file);
    if (!n) {
      plat::Debug::LogWarning("chapter progress file names no chapter, ignored: " + file);
      return nullptr;
    }
    data->index = *n;
  }
  return data;
}

void SudokuCpUserDataStore::Load(SudokuCpUserData& data, const JsonData* record) {
  const JsonData* r = record && record->is_object() ? record : nullptr;
  data.index = UtilsJson::GetIntFromKey(r, "index", 0);
  data.unlockIndex = UtilsJson::GetIntFromKey(r, "unlockIndex", -1);
  data.sudokus.clear();
  const JsonData* list = UtilsJson::GetJsonDataFromKey(r, "sudokus");
  if (!list || !list->is_array()) return;
  for (const JsonData& item : *list) {
    // Anything but an object is not a puzzle record (it would read as an all-default record of puzzle 0).
    if (!item.is_object()) continue;
    std::shared_ptr<SudokuUserData> u = SudokuUserDataStore::Create(&item);
    data.sudokus[u->index] = u;
  }
}

JsonData SudokuCpUserDataStore::ToJson(const SudokuCpUserData& data) {
  JsonData j = JsonData::object();
  j["index"] = data.index;
  j["unlockIndex"] = data.unlockIndex;
  JsonData list = JsonData::array();
  for (const auto& [number, u] : data.sudokus)
    if (u) list.push_back(SudokuUserDataStore::ToJson(*u));
  if (!list.empty()) j["sudokus"] = std::move(list);
  return j;
}

bool SudokuCpUserDataStore::Repair(SudokuCpUserData& data, const std::vector<int>& puzzles) {
  std::string fixed;
  for (auto it = data.sudokus.begin(); it != data.sudokus.end();) {
    if (it->second && std::find(puzzles.begin(), puzzles.end(), it->first) != puzzles.end()) {
      ++it;
      continue;
    }
    fixed += " record of puzzle " + std::to_string(it->first) + " dropped;";
    it = data.sudokus.erase(it);
  }
  const int last = puzzles.empty() ? 1 : *std::max_element(puzzles.begin(), puzzles.end());
  int solved = 0;  // the highest puzzle solved
  for (const auto& [number, u] : data.sudokus)
    if (u->bestTime > 0) solved = std::max(solved, number);
  // A fresh chapter opens puzzle 1; every solved puzzle was open when it was solved.
  const int floor = std::max(1, solved);
  if (data.unlockIndex < floor || data.unlockIndex > std::max(last, floor)) {
    fixed += " unlockIndex " + std::to_string(data.unlockIndex) + " -> " + std::to_string(floor) + ";";
    data.unlockIndex = floor;
  }
  if (fixed.empty()) return false;
  plat::Debug::LogWarning("chapter " + std::to_string(data.index) + " progress repaired:" + fixed);
  return true;
}

std::string SudokuCpUserDataStore::FilePath(int chapter) {
  return std::string(SudokuCpUserData::Save_Path) + "/" + SudokuCpUserData::CP + std::to_string(chapter);
}

bool SudokuCpUserDataStore::Save(const SudokuCpUserData& data) {
  plat::Debug::Log("save" + std::to_string(data.index));
  return FromJson::SaveFromJsonData(ToJson(data), FilePath(data.index), FromJson::MODE_COVER, "\n");
}
