/*
 * Deals one generated 9 x 9 puzzle per local calendar day and brings it back on later starts. The
 * board and its record go into the save file, while the day and the solved mark go into a
 * preference held here as cache. Init fills the cache and Load compares its date with today, so
 * Init has to run first; otherwise the date is still 0/0/0 and Load deals a new puzzle. Save
 * writes both places and moves the date to today.
 */
#include "sudoku/play/SudokuDailyInfo.h"

#include <climits>
#include <ctime>

#include "framework/data/FromJson.h"
#include "framework/data/UtilsJson.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/play/SudokuSaveGrid.h"
#include "sudoku/play/SudokuUserDataStore.h"

SudokuDailyInfo::LocalDate SudokuDailyInfo::SystemToday() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so a tm_year of 124 with a tm_mon of 0 becomes
  // year 2024, month 1.
  return LocalDate{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::function<SudokuDailyInfo::LocalDate()>& SudokuDailyInfo::Today() {
  // Handed out by reference, so assigning to Today() replaces the clock for later date checks and
  // datings.
  static std::function<LocalDate()> today = &SudokuDailyInfo::SystemToday;
  return today;
}

namespace {

SudokuDailyInfo::LocalDate Now() {
  auto& f = SudokuDailyInfo::Today();
  // Calling an empty std::function throws, so a cleared clock falls back to the system date.
  return f ? f() : SudokuDailyInfo::SystemToday();
}

// A member that must be an int when present.
bool ReadInt(const JsonData& doc, const char* key, int& out) {
  auto it = doc.find(key);
  // A missing key counts as success and leaves out as it was, which is 0 for the fresh cache in
  // CacheFromText.
  if (it == doc.end()) return true;
  if (!it->is_number_integer()) return false;
  // Large unsigned values need their own test: 18446744073709551615 read as int64_t would turn
  // into -1 and pass the range check below.
  if (it->is_number_unsigned()) {
    auto v = it->get<uint64_t>();
    if (v > static_cast<uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(v);
    return true;
  }
  auto v = it->get<int64_t>();
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::string SudokuDailyInfo::CacheToText(const SudokuCacheInfo& c) {
  JsonData j = JsonData::object();
  j["Year"] = c.Year;
  j["Month"] = c.Month;
  j["Day"] = c.Day;
  j["isComplected"] = c.isComplected;
  return UtilsJson::Dump(j);
}

std::optional<SudokuCacheInfo> SudokuDailyInfo::CacheFromText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::optional<JsonData> doc = UtilsJson::Parse(text);
  if (!doc || !doc->is_object()) return std::nullopt;
  SudokuCacheInfo c;
  // One bad member rejects the whole text: a Day of "5" or 5.5 gives nothing, and Init then starts
  // a fresh cache.
  if (!ReadInt(*doc, "Year", c.Year) || !ReadInt(*doc, "Month", c.Month) || !ReadInt(*doc, "Day", c.Day))
    return std::nullopt;
  auto it = doc->find("isComplected");
  if (it != doc->end()) {
    if (!it->is_boolean()) return std::nullopt;
    c.isComplected = it->get<bool>();
  }
  return c;
}

void SudokuDailyInfo::Init() {
  std::optional<SudokuCacheInfo> read = CacheFromText(plat::PlayerPrefs::GetString(cachekey, ""));
  if (!read) {
    cache = SudokuCacheInfo{};
    setDate();
  } else {
    cache = *read;
    // The old date stays in the cache, so Load still sees another day and deals a new puzzle.
    // Dating it today here would make Load accept the old board.
    if (cache.isComplected && !isCurrentDay()) cache.isComplected = false;
  }
  if (OnInit) OnInit();
}

void SudokuDailyInfo::setDate() {
  LocalDate d = Now();
  cache.Year = d.Year;
  cache.Month = d.Month;
  cache.Day = d.Day;
}

bool SudokuDailyInfo::isCurrentDay() const {
  LocalDate d = Now();
  return cache.Year == d.Year && cache.Month == d.Month && cache.Day == d.Day;
}

// The upper bound is excluded: 35 and 50 give 36 to 49. The lowest result, minCountKown + 1, is
// also the limit Load tests against, so the two must change together.
int SudokuDailyInfo::GetKonwedCount() const { return plat::Random::Range(minCountKown + 1, maxCountKown); }

// Changes memory only: neither the cache nor the file is touched until Save runs. The solution is
// loaded before the givens are chosen from it, and the null document resets the record so that
// nothing of the last puzzle carries over.
void SudokuDailyInfo::CreateCp() {
  if (!sudoku) sudoku = std::make_shared<Sudoku>();
  sudoku->Load(SudokuFactor::inst().Produce(Sudoku::STANDARD_CR));
  sudoku->SetUniqueRandomKowned(GetKonwedCount());
  if (!sudoku->userData) sudoku->userData = std::make_shared<SudokuUserData>();
  SudokuUserDataStore::Load(*sudoku->userData, nullptr);
}

void SudokuDailyInfo::AgainNew() { CreateCp(); }

void SudokuDailyInfo::Load() {
  SudokuUserDataStore::KeepIfDamaged(LoadPath);
  std::optional<JsonData> doc = FromJson::LoadAsJsonDataFromResources(LoadPath);
  SudokuGrid grid = doc ? SudokuSaveGrid::ReadSolution(*doc, "content") : SudokuGrid{};
  if (grid.empty() || !isCurrentDay()) {
    CreateCp();
    return;
  }
  if (!sudoku) sudoku = std::make_shared<Sudoku>();
  sudoku->Load(grid, {});
  if (!sudoku->userData) sudoku->userData = std::make_shared<SudokuUserData>();
  // The record has to be read before the givens, because ReadGivens works from its kowned cells.
  SudokuUserDataStore::Load(*sudoku->userData, &*doc);
  sudoku->kownedIndex = SudokuSaveGrid::ReadGivens(*doc, sudoku->userData->kowned);
  // The shown cells are the only copy of the givens; without them the board could not be played.
  if (SudokuSaveGrid::CountCells(sudoku->userData->kowned, Sudoku::STANDARD_CR) < minCountKown + 1) {
    CreateCp();
    return;
  }
  // A puzzle dealt before every deal was made unique may allow a second solution; settle it the same way.
  sudoku->ShowUntilUnique(sudoku->userData->kowned);
}

bool SudokuDailyInfo::Save(bool isComplete) {
  bool written = false;
  // Without a 9 x 9 puzzle and record the file is left alone, yet the cache below is still dated
  // and stored. The result therefore speaks for the file and says nothing of the preference.
  if (sudoku && sudoku->userData && sudoku->CR == Sudoku::STANDARD_CR) {
    JsonData doc = SudokuUserDataStore::ToJson(*sudoku->userData);
    doc["cp"] = 1;
    doc["content"] = SudokuExtends::SudokuNumbersToString(sudoku->numbers);
    SudokuSaveGrid::WriteGivens(doc, sudoku->kownedIndex);
    written = FromJson::SaveFromJsonData(doc, LoadPath, FromJson::MODE_COVER, "\n");
  }
  setDate();
  cache.isComplected = isComplete;
  plat::PlayerPrefs::SetString(cachekey, CacheToText(cache));
  return written;
}

void SudokuDailyInfo::ResetState() {
  // A date of 0/0/0 matches no real day, so Load deals afresh unless Init or setDate runs before
  // it.
  cache = SudokuCacheInfo{};
  sudoku.reset();
}
