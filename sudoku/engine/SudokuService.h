// Stand-alone solver of one standard 9x9 puzzle. The result is the first solution in the search's visiting
// order (boxes row by row, inside a box row by row; values ascending); puzzles without one keep zeros.
#pragma once
#include <string>
#include <vector>

#include "sudoku/engine/SudokuExtends.h"

class SudokuService {
 public:
  // One cell: its value (0 = empty) and whether the puzzle gives it.
  struct Number {
    int Value = 0;
    bool Default = false;
  };

  // pArr[a][b][c][d] is the cell in row 3a + c, column 3b + d.
  Number pArr[3][3][3][3] = {};
  bool iNoAnswer = false;  // the givens contradict each other

  // Digits row by row, commas ignored; throws std::invalid_argument("初始数独错误，必须是81个数字") unless 81
  // characters remain, and std::invalid_argument for a character that is not a digit.
  explicit SudokuService(const std::string& numStr);
  // 9 rows of 9 values 0..9; any other shape or value throws the same length error.
  explicit SudokuService(const SudokuGrid& grid);

  // Runs the search once and returns nine groups of nine digits, one per row, joined by ",".
  std::string GetResult();
  // After the search: logs the 81 digits and returns true for a full grid; otherwise logs "该数独无解!" and
  // returns false.
  bool PrintResult();

 private:
  void GetArray(const std::string& defVal);
  void FillArray();
  int& At(int cell) { return pArr[cell / 27][(cell % 9) / 3][(cell / 9) % 3][cell % 3].Value; }
  bool IsGiven(int cell) const { return pArr[cell / 27][(cell % 9) / 3][(cell / 9) % 3][cell % 3].Default; }
  bool solved_ = false;
  bool full_ = false;
};
