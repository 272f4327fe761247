// Reading and writing the puzzle and chapter progress records (plain data in sudoku/engine/SudokuRecords.h)
// as the JSON objects of the save files under "Data/Sudoku".
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/data/JsonData.h"
#include "sudoku/engine/SudokuRecords.h"

class SudokuUserDataStore {
 public:
  // Lives and tips of a fresh game: the parameters "Life" and "Tool_Times" (0 when missing).
  static int DefaultLife();
  static int DefaultTools();

  // Fills a puzzle record from a JSON object; a null record, or one that is not an object, gives all
  // defaults. Numbers are read leniently (text that is not a 32-bit integer reads as 0); "kowned" is a
  // string of indices joined by ","; "notes" keeps only cell keys and values 1 to 9.
  static void Load(SudokuUserData& data, const JsonData* record);
  static std::shared_ptr<SudokuUserData> Create(const JsonData* record);
  // "index", "time", "bestTime", "life", "tools", "score", "kowned", in this order, then "notes" when a
  // cell has notes: an object from cell index to that cell's notes in their order ({"12": [1, 5, 9]}).
  static JsonData ToJson(const SudokuUserData& data);
  // A save file under the data folder (a name as FromJson::DataFilePath takes it) that is there but does not
  // read as a store file is moved aside (DamagedFiles::MoveAside) before its mode starts afresh, so the next
  // save cannot write over it. True when one was moved.
  static bool KeepIfDamaged(const std::string& name);
};

class SudokuCpUserDataStore {
 public:
  // Whether a file name (not a path) is a chapter progress file's: "cp_N.txt" with N a decimal number.
  static bool IsChapterFileName(const std::string& fileName);
  // Full paths of the chapter progress files in "<data folder>/Data/Sudoku" (recognised by name alone;
  // whatever stands under such a name, a folder too), sorted by name; empty when the folder does not exist.
  static std::vector<std::string> GetCpUserDataFile();
  // Reads one progress file (a full path, or a name under the data folder). Null when there is no such
  // file or it cannot be read (a folder, a pipe, over the size cap, a read error: left as it is and held by
  // plat::Files, so the chapter's saves this session are refused), and null when what is there holds no
  // chapter record (not parsing, not an object, an empty object): such a file is moved aside
  // (DamagedFiles::MoveAside) and listed for TakeDamaged, so that it is neither lost nor written over. A record without
  // a readable "index" takes the chapter number from its "cp_N" file name.
  static std::shared_ptr<SudokuCpUserData> CreateCPUserData(const std::string& path);
  // A progress file found damaged: its chapter (from the file name; -1 without one) and where it was kept
  // ("" when it could not be moved).
  struct DamagedProgress {
    int chapter = -1;
    std::string keptAt;
  };
  // The damaged progress files found since the last call, in the order found; the list is emptied, so each
  // is told once.
  static std::vector<DamagedProgress> TakeDamaged();
  // "index" (default 0), "unlockIndex" (default -1), then the puzzle records of "sudokus" keyed by their
  // "index", a later one replacing an earlier one of the same number. A null record gives the defaults.
  static void Load(SudokuCpUserData& data, const JsonData* record);
  // Brings a record read from a file within what its chapter allows, keeping what is valid: puzzle records
  // of numbers not among `puzzles` (the chapter's puzzle numbers) are dropped, and an unlock mark that would
  // lock the chapter, hide a solved puzzle or point past the last puzzle becomes the highest solved puzzle
  // (1 when none is solved, as for a chapter without a file). True, and logged, when anything changed.
  static bool Repair(SudokuCpUserData& data, const std::vector<int>& puzzles);
  // "index", "unlockIndex", and "sudokus" only when there is at least one puzzle record.
  static JsonData ToJson(const SudokuCpUserData& data);
  // Logs "save" + N and writes "Data/Sudoku/cp_N.txt" (whole file replaced). False when the write failed.
  static bool Save(const SudokuCpUserData& data);
  // "Data/Sudoku/cp_N", relative to the data folder.
  static std::string FilePath(int chapter);

 private:
  static std::vector<DamagedProgress>& Damaged();
};
