// One puzzle: side, complete solution grid, given cells, its chapter and the player's record.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sudoku/engine/SudokuExtends.h"
#include "utils/IntVector.h"

class SudokuCp;
struct SudokuUserData;

// Held in std::shared_ptr and recycled through ObjectPoolManager (Parse takes from the pool, Dispose returns).
// "No grid" is CR == 0; numbers may then still hold an earlier grid and is never read.
class Sudoku : public std::enable_shared_from_this<Sudoku> {
 public:
  static constexpr int STANDARD_CR = 9;
  static constexpr int STANDARD_CR4 = 4;
  static constexpr int STANDARD_CR6 = 6;
  static constexpr int MAX_CR = 9;
  static constexpr int MIN_CR = 2;

  // The chapter owns its puzzles, so the way back is weak; empty for endless, daily and custom puzzles.
  std::weak_ptr<SudokuCp> cp;
  int index = 0;                 // number inside the chapter, from 1
  int CR = 0;                    // board side; 0 until a grid is loaded
  SudokuGrid numbers;            // numbers[y][x]: the solved grid (custom mode: the working grid, 0 = empty)
  std::vector<int> kownedIndex;  // given cells in listed or drawn order
  std::shared_ptr<SudokuUserData> userData;

  // A puzzle from a chapter-file record {"content": digits, "kowned": "i|j|..."}; null when the content is
  // missing, empty, not of square length or of a side outside 2..9. cp and index are the caller's to set.
  static std::shared_ptr<Sudoku> Parse(const nlohmann::ordered_json& record);

  // Installs a grid when CheckIsSudoku accepts it (CR = its side); otherwise logs and leaves CR = 0.
  void Load(const SudokuGrid& nums, std::vector<int> kownedIndex = {});

  // True for a square grid with at least one row (every row is measured, so a ragged grid is refused).
  static bool CheckIsSudoku(const SudokuGrid& nums);
  // A correctly solved board of side cr: shape, values 1..n, rows, columns, and 3x3 boxes on side 9.
  static bool CheckIsRight(const SudokuGrid& nums, int cr);
  static bool CheckNumbers(const SudokuGrid& nums);
  static bool CheckRow(const SudokuGrid& nums);
  static bool CheckLine(const SudokuGrid& nums);
  static bool CheckNine(const SudokuGrid& nums);

  IntVector2 IndexToAxes(int i) const;
  int AxesToIndex(int x, int y) const;
  int AxesToIndex(const IntVector2& xy) const;
  // Cell values; 0 without a grid or outside the board.
  int GetNumberByIndex(int i) const;
  int GetNumberByAxes(int x, int y) const;
  bool CheckIndexIsKowned(int i) const;
  bool CheckXYIsKowned(int x, int y) const;

  // count givens (clamped to 0..CR*CR): count div CR in every row, the rest anywhere.
  void SetRandomKowned(int count);
  // SetRandomKowned(count), then more cells of the solution until the givens have one solution, so that
  // any number obeying the rules is the solution's. Returns how many cells were added to the draw.
  int SetUniqueRandomKowned(int count);
  // Appends cells of the solution to `shown` until the board with those cells shown has one solution (see
  // SudokuPuzzleMaker::ShowUntilUnique); entries off the board are ignored. Returns how many were added.
  int ShowUntilUnique(std::vector<int>& shown) const;

  // CR*CR characters, '0' except the givens' digits.
  std::string ToServiceData() const;
  // "[Sudoku]", then each row's values joined by "," on its own line, then a closing line break.
  std::string ToString() const;

  // Whether the player may open this chapter puzzle.
  bool IsUnLock() const;

  // Hands the object back to the object pool.
  void Dispose();
};
