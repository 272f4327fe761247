#include "sudoku/play/SudokuWrap.h"

#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuUserDataStore.h"

void SudokuWrap::Init() {
  SudokuManager& mgr = SudokuManager::inst();
  for (const std::string& path : SudokuCpUserDataStore::GetCpUserDataFile()) {
    std::shared_ptr<SudokuCpUserData> record = SudokuCpUserDataStore::CreateCPUserData(path);
    if (!record) continue;
    std::shared_ptr<SudokuCp> chapter = mgr.GetCp(record->index);
    if (!chapter) continue;
    chapter->userData = record;
    for (const std::shared_ptr<Sudoku>& s : chapter->sudokus) {
      if (!s) continue;
      auto it = record->sudokus.find(s->index);
      if (it != record->sudokus.end()) s->userData = it->second;
    }
  }
  for (auto& [number, chapter] : mgr.cps) {
    if (!chapter || chapter->userData) continue;
    chapter->userData = std::make_shared<SudokuCpUserData>();
    SudokuCpUserDataStore::Load(*chapter->userData, nullptr);
    chapter->userData->index = number;
  }
  SudokuDailyInfo::inst().Init();
}
