/*
 * Joins the saved progress to the chapters held by SudokuManager. Init attaches the records read
 * from files and then fills the gaps, so afterwards each chapter in the catalogue has a record.
 * TellDamagedProgress turns the damaged files into one tip, and the daily info starts last, when
 * the progress is in place.
 */
#include "sudoku/play/SudokuWrap.h"

#include "framework/language/LanguageManager.h"
#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuUserDataStore.h"
#include "ui/windows/MessageBox.h"
#include "utils/UtilsString.h"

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
    // A chapter that got its record from a file is passed over, so saved progress is not replaced
    // by a blank record.
    if (!chapter || chapter->userData) continue;
    chapter->userData = std::make_shared<SudokuCpUserData>();
    SudokuCpUserDataStore::Load(*chapter->userData, nullptr);
    // Set after Load, so the chapter number stands whatever Load writes into the record.
    chapter->userData->index = number;
  }
  // Has to follow the reading of the files, so that damage found there is included in the tip.
  TellDamagedProgress();
  SudokuDailyInfo::inst().Init();
}

void SudokuWrap::TellDamagedProgress() {
  // One tip naming every chapter whose progress file was found damaged (and kept aside) at this start.
  LanguageManager& lang = LanguageManager::inst();
  const LanguageType type = lang.languageType();
  const bool cjk = type == LanguageType::CN || type == LanguageType::HANT || type == LanguageType::JPN;
  std::string names;
  for (const SudokuCpUserDataStore::DamagedProgress& d : SudokuCpUserDataStore::TakeDamaged()) {
    const auto& cps = SudokuManager::inst().cps;
    auto it = cps.find(d.chapter);
    // A damaged file whose chapter is not in the catalogue is left out; if no name remains, no tip
    // is shown.
    if (it == cps.end() || !it->second) continue;
    const std::shared_ptr<SudokuCp>& chapter = it->second;
    // The chapter as the level list names it.
    const std::string name = chapter->name.empty() ? std::to_string(d.chapter + 1) : lang.GetTxt(chapter->name);
    // The separator goes before each name except the first, so two chapters read "A, B", or "A、B"
    // in Chinese and Japanese.
    names += (names.empty() ? "" : cjk ? "、" : ", ") + name;
  }
  if (names.empty()) return;
  const std::string text = UtilsString::ReplaceAll(lang.GetTxt("进度无法读取"), "{0}", names);
  MessageBoxManager::inst().ShowMessageTip(text, 4.0f);
}
