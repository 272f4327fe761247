// The chapter catalogue: every shipped chapter file "table/EditorProduce/SudokuCP/cp_N" loaded at start-up,
// chapter names in the current language, puzzle look-up and the order chapters are played in.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/JsonData.h"
#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuCp.h"
#include "utils/SingerObject.h"

class SudokuManager : public SingerObject<SudokuManager> {
 public:
  inline static const std::string EDITOR_PRODUCE_PATH = "Resources/table/EditorProduce/";
  inline static const std::string RSOURCES_DIR = "Resources/";
  inline static const std::string DirPath = "SudokuCP";
  inline static const std::string CPPath = "cp_";
  inline static const std::string SuffixToken = ".txt";  // on disk only; resources are loaded without it
  // Listed first in the level list; after its last puzzle play goes on with chapter 0.
  static constexpr int FourSudokuIndex = 5;

  std::map<int, std::shared_ptr<SudokuCp>> cps;

  // Loads chapters 0, 1, 2, ... until the first missing or empty file.
  void LoadData();
  // The chapter, or null (logged as a missing key).
  std::shared_ptr<SudokuCp> GetCp(int index) const;
  // Puzzle number `index` of chapter cpIndex, or null.
  std::shared_ptr<Sudoku> GetSudoku(int cpIndex, int index) const;
  // Renames every chapter in the current language (subscribed to the language change at start-up).
  void ResetCpsName();

  // The puzzle played after puzzle k of chapter c: k + 1 of c, else 1 of c + 1, else (c being
  // FourSudokuIndex) 1 of chapter 0; null when there is none.
  std::shared_ptr<Sudoku> GetNextSudoku(int cpIndex, int index) const;
  std::shared_ptr<Sudoku> GetNextSudoku(const Sudoku& current) const;
  // The chapters as the level list shows them: by number, with FourSudokuIndex moved to the front.
  std::vector<std::shared_ptr<SudokuCp>> CpsInListOrder() const;

  // The resource path of chapter n: "table/EditorProduce/SudokuCP/cp_<n>".
  static std::string CpResourcePath(int n);

  // Chapter operations on the plain chapter record.
  // Fills cp from its parsed file: name, then every member whose key is a decimal number as a puzzle,
  // sorted by number. A null record is logged ("jd is null") and leaves the chapter empty.
  static void LoadCp(const std::shared_ptr<SudokuCp>& cp, const JsonData* record);
  // name from nameOld: the four difficulty names through the language table, any other name unchanged.
  static void ResetName(SudokuCp& cp);
  // The chapter has a progress record with unlockIndex above 0.
  static bool IsUnLock(const SudokuCp& cp);
  // The language key of a difficulty name as stored in chapter files ("困难" -> "cpLevel3"); "" for others.
  static std::string LevelNameKey(const std::string& nameOld);

 private:
  std::shared_ptr<SudokuCp> FindCp(int index) const;
  static std::shared_ptr<Sudoku> FindSudoku(const SudokuCp& cp, int index);
};
