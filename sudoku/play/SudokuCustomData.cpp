/*
 * Keeps one custom puzzle: the givens as text in content_base and the game in progress in sudoku.
 * Load reads the document at url, has ParseBase check the givens, lays the saved numbers over them
 * and restores the user data; Save writes it all back.
 */
#include "sudoku/play/SudokuCustomData.h"

#include "framework/data/FromJson.h"
#include "framework/data/UtilsJson.h"
#include "platform/Log.h"
#include "sudoku/play/SudokuUserDataStore.h"

namespace {
constexpr const char* kBadData = "数据有误，请重新设置自定义数据";
}

// A text that cannot be parsed gives an empty grid; the method then returns false and leaves
// kownedEditor as it was, so callers stop before using either.
bool SudokuCustomData::ParseBase(SudokuGrid& grid) {
  grid = SudokuExtends::ParseStringToSudokuNumbers(content_base, Sudoku::STANDARD_CR);
  if (grid.empty()) {
    plat::Debug::LogError(kBadData);
    return false;
  }
  // A non-digit reads as an empty cell, so it cannot be a given (a fixed empty cell could never be filled).
  kownedEditor.clear();
  for (int i = 0; i < static_cast<int>(content_base.size()); ++i)
    if (content_base[static_cast<size_t>(i)] >= '1' && content_base[static_cast<size_t>(i)] <= '9')
      kownedEditor.push_back(i);
  return true;
}

bool SudokuCustomData::Load() {
  std::optional<JsonData> doc = FromJson::LoadAsJsonDataFromResources(url);
  // A missing document is replaced by an empty object, so the lookups below simply find nothing.
  if (!doc || !doc->is_object()) doc = JsonData::object();
  const JsonData* base = UtilsJson::GetJsonDataFromKey(*doc, "content_base");
  content_base = base && base->is_string() ? base->get<std::string>() : std::string();
  SudokuGrid baseGrid;
  if (!ParseBase(baseGrid)) return false;

  SudokuGrid grid;
  const JsonData* content = UtilsJson::GetJsonDataFromKey(*doc, "content");
  // Saved numbers count only with one character for each of the 81 cells; otherwise the game
  // starts from the givens.
  if (content && content->is_string() && content->get_ref<const std::string&>().size() == 81)
    grid = SudokuExtends::ParseStringToSudokuNumbers(content->get<std::string>(), Sudoku::STANDARD_CR);
  if (grid.empty()) grid = baseGrid;
  // Writes the givens over the saved numbers, so saved text cannot alter a fixed cell. Cells count
  // row by row: k = 32 is row 3, column 5, both from 0.
  for (int k : kownedEditor)
    grid[static_cast<size_t>(k / 9)][static_cast<size_t>(k % 9)] =
        baseGrid[static_cast<size_t>(k / 9)][static_cast<size_t>(k % 9)];

  if (!sudoku) sudoku = std::make_shared<Sudoku>();
  sudoku->Load(grid, kownedEditor);
  if (!sudoku->userData) sudoku->userData = std::make_shared<SudokuUserData>();
  SudokuUserDataStore::Load(*sudoku->userData, &*doc);
  return true;
}

bool SudokuCustomData::Save() {
  JsonData doc = JsonData::object();
  if (sudoku) {
    // Comes first because it assigns the whole document and would drop keys set before it.
    if (sudoku->userData) doc = SudokuUserDataStore::ToJson(*sudoku->userData);
    if (sudoku->CR == Sudoku::STANDARD_CR) doc["content"] = SudokuExtends::SudokuNumbersToString(sudoku->numbers);
  }
  doc["content_base"] = content_base;
  return FromJson::SaveFromJsonData(doc, url, FromJson::MODE_COVER, "\n");
}

// Writes the givens alone, without the old numbers or user data, and drops the game so that the
// next Load or ReStart builds a new one. The text is not checked until then.
bool SudokuCustomData::SaveBaseData(const std::string& s) {
  content_base = s;
  JsonData doc = JsonData::object();
  doc["content_base"] = s;
  sudoku.reset();
  return FromJson::SaveFromJsonData(doc, url, FromJson::MODE_COVER, "\n");
}

// Puts the givens back into the existing Sudoku object, so others that hold it see the restart.
// Nothing is written to the document here.
bool SudokuCustomData::ReStart() {
  SudokuGrid grid;
  if (!ParseBase(grid)) return false;
  if (!sudoku) sudoku = std::make_shared<Sudoku>();
  sudoku->Load(grid, kownedEditor);
  return true;
}

void SudokuCustomData::ResetState() {
  sudoku.reset();
  kownedEditor.clear();
  content_base.clear();
  url = LoadPath;
}
