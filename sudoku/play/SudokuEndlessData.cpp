#include "sudoku/play/SudokuEndlessData.h"

#include <algorithm>
#include <climits>

#include "framework/data/FromJson.h"
#include "framework/data/UtilsJson.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/play/SudokuSaveGrid.h"
#include "sudoku/play/SudokuUserDataStore.h"

int SudokuEndlessData::GetKonwedCount(int cp) { return start - std::min(cp, 53); }

void SudokuEndlessData::CreateCp(int level) {
  cp = std::max(level, 1);
  if (!sudoku) sudoku = std::make_shared<Sudoku>();
  sudoku->Load(SudokuFactor::inst().Produce(Sudoku::STANDARD_CR));
  sudoku->SetUniqueRandomKowned(GetKonwedCount(cp));
  if (!sudoku->userData) sudoku->userData = std::make_shared<SudokuUserData>();
  SudokuUserDataStore::Load(*sudoku->userData, nullptr);
}

void SudokuEndlessData::NextCp() {
  // The level is a count the player only ever raises by one; it stops at the largest int.
  if (cp < INT_MAX) ++cp;
  CreateCp(cp);
}

void SudokuEndlessData::AgainNew() {
  cp = 1;
  CreateCp(1);
}

void SudokuEndlessData::Load(const std::string& url) {
  SudokuUserDataStore::KeepIfDamaged(url);
  std::optional<JsonData> doc = FromJson::LoadAsJsonDataFromResources(url);
  SudokuGrid grid = doc ? SudokuSaveGrid::ReadSolution(*doc, "content") : SudokuGrid{};
  if (grid.empty()) {
    cp = 1;
    CreateCp(1);
    return;
  }
  if (!sudoku) sudoku = std::make_shared<Sudoku>();
  sudoku->Load(grid, {});
  if (!sudoku->userData) sudoku->userData = std::make_shared<SudokuUserData>();
  SudokuUserDataStore::Load(*sudoku->userData, &*doc);
  sudoku->kownedIndex = SudokuSaveGrid::ReadGivens(*doc, sudoku->userData->kowned);
  cp = std::max(UtilsJson::GetIntFromKey(*doc, "cp", 1), 1);
  // The shown cells are the only copy of the givens; without them the board could not be played.
  if (SudokuSaveGrid::CountCells(sudoku->userData->kowned, Sudoku::STANDARD_CR) < GetKonwedCount(cp)) {
    CreateCp(cp);
    return;
  }
  // A puzzle dealt before every deal was made unique may allow a second solution; settle it the same way.
  sudoku->ShowUntilUnique(sudoku->userData->kowned);
}

bool SudokuEndlessData::Save(const std::string& url) {
  if (!sudoku || !sudoku->userData || sudoku->CR != Sudoku::STANDARD_CR) return false;
  JsonData doc = SudokuUserDataStore::ToJson(*sudoku->userData);
  doc["cp"] = cp;
  doc["content"] = SudokuExtends::SudokuNumbersToString(sudoku->numbers);
  SudokuSaveGrid::WriteGivens(doc, sudoku->kownedIndex);
  return FromJson::SaveFromJsonData(doc, url, FromJson::MODE_COVER, "\n");
}

void SudokuEndlessData::ResetState() {
  sudoku.reset();
  cp = 1;
}
