// A temporary data folder per test over the shipped resources, with the Sudoku state this suite touches
// rebuilt as a new process would build it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/FromJson.h"
#include "framework/data/UtilsJson.h"
#include "framework/language/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/ui/Template.h"
#include "sudoku/engine/SudokuManager.h"
#include "sudoku/engine/SudokuMgrExt.h"
#include "sudoku/play/SudokuCustomData.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuEndlessData.h"
#include "sudoku/play/SudokuGameData.h"
#include "sudoku/play/SudokuUserDataStore.h"
#include "sudoku/play/SudokuWindow.h"
#include "sudoku/play/SudokuWrap.h"
#include "tests/support/TempFolder.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowManager.h"

class PlayFixture : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The region tables log their one-time note on first use; built here, so no test sees it by its order.
    SudokuMgrExt::inst().init();
    log.Clear();
    plat::Random::Seed(7);
    SudokuDailyInfo::Today() = [this] { return today; };
    Fresh();
  }
  void TearDown() override {
    SudokuDailyInfo::Today() = &SudokuDailyInfo::SystemToday;
    SudokuGameData::ToolLifeSource() = nullptr;
    TempFolderTest::TearDown();
  }

  // Everything in memory forgotten; preferences and chapters read again; nothing started yet.
  void Fresh() {
    SudokuEndlessData::inst().ResetState();
    SudokuDailyInfo::inst().ResetState();
    SudokuCustomData::inst().ResetState();
    plat::PlayerPrefs::Reload();
    SudokuManager::inst().LoadData();
  }
  // A new process's start-up: catalogue, then the saved progress.
  void Restart() {
    Fresh();
    SudokuWrap::Init();
  }

  // A fresh scene with the screens' layers on freshly read templates, and the language table, for tests that
  // look at what is shown; ScreensDown clears them again.
  static void ScreensUp() {
    plat::Engine::Reset();
    plat::Templates::ClearCache();
    UIManager::inst().Reset();
    UIManager::inst().Init();
    LanguageManager::inst().Init();
  }
  static void ScreensDown() {
    plat::Engine::Reset();
    UIManager::inst().Reset();
  }
  // A little play so every light of the game screen shows: a selected empty cell, notes, a wrong entry.
  static void PlayEveryLight(SudokuWindow* win, const SudokuGameData& game) {
    std::vector<int> empty;
    for (auto& e : game.elements)
      if (e->type != EleType::Kowned) empty.push_back(e->index);
    ASSERT_GE(empty.size(), 3u);
    win->OnClickElement(empty[1], game.CR);
    win->ClickTokenBtn();
    win->ClickNumber(1, nullptr);
    win->ClickNumber(3, nullptr);
    win->ClickTokenBtn();
    win->OnClickElement(empty[0], game.CR);
    const int right = game.sudoku->GetNumberByIndex(empty[0]);
    win->ClickNumber(right == 1 ? 2 : 1, nullptr);
  }
  // A fresh process before its start scene: no scene, no screens, preferences and memory state read again.
  void Boot() {
    plat::Engine::Reset();
    plat::Templates::ClearCache();
    UIManager::inst().Reset();
    WindowManager::inst().Reset();
    Fresh();
    SudokuManager::inst().cps.clear();
  }

  std::filesystem::path DataFile(const std::string& rel) const { return data / rel; }
  void Write(const std::string& rel, const std::string& text) const { TempFolder::Write(DataFile(rel), text); }
  bool Exists(const std::string& rel) const { return std::filesystem::exists(DataFile(rel)); }
  // A saved file as the store reads it back; an empty object when it is missing or unreadable.
  JsonData Read(const std::string& rel) const {
    auto text = plat::Files::ReadAll(DataFile(rel).string());
    if (!text) return JsonData::object();
    return FromJson::ParseStoreFile(*text).value_or(JsonData::object());
  }

  static std::shared_ptr<SudokuCp> Cp(int n) { return SudokuManager::inst().GetCp(n); }
  static std::shared_ptr<Sudoku> Puzzle(int cp, int k) { return SudokuManager::inst().GetSudoku(cp, k); }
  static int Life() { return SudokuUserDataStore::DefaultLife(); }
  static int Tools() { return SudokuUserDataStore::DefaultTools(); }

  SudokuDailyInfo::LocalDate today{2026, 3, 14};
};
