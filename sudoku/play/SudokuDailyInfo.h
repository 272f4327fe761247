// The puzzle of the day: a generated 9 x 9 puzzle kept for one local calendar day, its save file, and the
// "daily" preference that remembers the day of the last save and whether that day's puzzle was solved.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sudoku/engine/Sudoku.h"
#include "utils/SingerObject.h"

// Local calendar date of the last daily save, and whether that day's puzzle has been solved.
struct SudokuCacheInfo {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool isComplected = false;
};

class SudokuDailyInfo : public SingerObject<SudokuDailyInfo> {
 public:
  static constexpr const char* LoadPath = "Data/Sudoku/daily";
  static constexpr const char* cachekey = "daily";

  struct LocalDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
  };
  // Today's local calendar date; replaceable so that day changes can be tested.
  static std::function<LocalDate()>& Today();
  static LocalDate SystemToday();

  std::function<void()> OnInit;  // raised at the end of Init (set by the main menu)
  int maxCountKown = 50;
  int minCountKown = 35;
  SudokuCacheInfo cache;
  std::shared_ptr<Sudoku> sudoku;  // the daily puzzle; null until loaded or created

  // Reads the "daily" preference: missing or unreadable gives a fresh cache dated today; a solved mark of an
  // earlier day is cleared. Then raises OnInit.
  void Init();
  // Reads the daily file; a new puzzle when its "content" is not a solved 81-digit board, the cache is not
  // dated today, or the record shows fewer cells than the fewest givens a daily puzzle has. A file that does
  // not read at all is kept aside first (SudokuUserDataStore::KeepIfDamaged). A saved puzzle whose shown
  // cells allow a second solution gets cells shown until it has one.
  void Load();
  // Writes the record, "cp" = 1 and "content" when a puzzle with a record and a grid exists, then dates the
  // cache today with isComplected = isComplete and stores it. False when the file was not written.
  bool Save(bool isComplete);
  // A new solution with GetKonwedCount() random givens, and as many more as it takes for one solution;
  // a reset record.
  void CreateCp();
  void AgainNew();
  // Uniform in minCountKown + 1 .. maxCountKown - 1 (36 to 49).
  int GetKonwedCount() const;
  // Dates the cache today.
  void setDate();
  bool isCurrentDay() const;

  // The cache as the preference text {"Year":..,"Month":..,"Day":..,"isComplected":..}, and back (nothing
  // when the text is not such an object).
  static std::string CacheToText(const SudokuCacheInfo& c);
  static std::optional<SudokuCacheInfo> CacheFromText(const std::string& text);

  // Forgets the cache and the puzzle in memory (a fresh process, or after the data folder changed).
  void ResetState();
};
