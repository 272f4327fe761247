// Fuzzes the progress save files as the game reads them back. The first byte picks the file; the rest is its
// bytes, written where the reader looks in the private data folder:
//   0 chapter progress "Data/Sudoku/cp_3.txt"      1 endless "Data/Sudoku/endless.txt"
//   2 daily "Data/Sudoku/daily.txt" (dated today)   3 custom "Data/Sudoku/custom.txt"
//   4 the "daily" preference text, and a puzzle record read from the bytes as a store document
// The endless and daily readers fall back to generating a new puzzle when the board is unusable; that is the
// generator's work, not the reader's, so those inputs stop after the board check.
#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "framework/data/FromJson.h"
#include "sudoku/play/SudokuCustomData.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuEndlessData.h"
#include "sudoku/play/SudokuSaveGrid.h"
#include "sudoku/play/SudokuUserDataStore.h"

namespace {
bool HasBoard(const std::string& bytes) {
  std::optional<JsonData> doc = FromJson::ParseStoreFile(bytes);
  return doc && !SudokuSaveGrid::ReadSolution(*doc, "content").empty();
}

void CheckBoard(const std::shared_ptr<Sudoku>& s) {
  if (!s) return;
  for (int i = 0; i < s->CR * s->CR; ++i) (void)s->GetNumberByIndex(i);
  if (s->userData)
    for (int k : s->userData->kowned) (void)s->CheckIndexIsKowned(k);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    fuzz::Init();
    SudokuDailyInfo::Today() = [] { return SudokuDailyInfo::LocalDate{2024, 5, 17}; };
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const std::string bytes = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0: {
      fuzz::WriteDataFile("Data/Sudoku/cp_3.txt", bytes);
      std::shared_ptr<SudokuCpUserData> cp = SudokuCpUserDataStore::CreateCPUserData("Data/Sudoku/cp_3");
      if (cp) (void)SudokuCpUserDataStore::ToJson(*cp);
      // A damaged input is kept aside; clear it so that the kept copies do not pile up over the run.
      for (const auto& d : SudokuCpUserDataStore::TakeDamaged())
        if (!d.keptAt.empty()) std::filesystem::remove(d.keptAt);
      break;
    }
    case 1: {
      if (!HasBoard(bytes)) break;
      fuzz::WriteDataFile("Data/Sudoku/endless.txt", bytes);
      SudokuEndlessData& e = SudokuEndlessData::inst();
      e.ResetState();
      e.Load();
      CheckBoard(e.sudoku);
      break;
    }
    case 2: {
      if (!HasBoard(bytes)) break;
      fuzz::WriteDataFile("Data/Sudoku/daily.txt", bytes);
      SudokuDailyInfo& d = SudokuDailyInfo::inst();
      d.ResetState();
      d.cache.Year = 2024;
      d.cache.Month = 5;
      d.cache.Day = 17;
      d.Load();
      CheckBoard(d.sudoku);
      break;
    }
    case 3: {
      fuzz::WriteDataFile("Data/Sudoku/custom.txt", bytes);
      SudokuCustomData& c = SudokuCustomData::inst();
      c.ResetState();
      if (c.Load()) CheckBoard(c.sudoku);
      break;
    }
    default: {
      (void)SudokuDailyInfo::CacheFromText(bytes);
      std::optional<JsonData> doc = FromJson::ParseStoreFile(bytes);
      std::shared_ptr<SudokuUserData> rec = SudokuUserDataStore::Create(doc ? &*doc : nullptr);
      if (rec) (void)SudokuUserDataStore::ToJson(*rec);
      SudokuCpUserData cp;
      SudokuCpUserDataStore::Load(cp, doc ? &*doc : nullptr);
      break;
    }
  }
  return 0;
}
