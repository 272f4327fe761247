// Makes the shipped chapter files reproducibly from a seed: puzzles with exactly one solution, graded, and
// ordered so that difficulty never falls within a chapter or along the play order 5, 0, 1, 2, 3.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sudoku/engine/SudokuGrader.h"

struct SudokuChapterPuzzle {
  int cr = 9;
  std::vector<int> solution;  // row by row
  std::vector<int> kowned;    // given cell indices, ascending
  SudokuGrade grade;
  std::vector<int> Givens() const;  // the puzzle as shown: solution at the givens, 0 elsewhere
};

struct SudokuChapterSet {
  int number = 0;    // N of "cp_N"
  std::string name;  // stored chapter name
  int cr = 9;
  std::vector<SudokuChapterPuzzle> puzzles;  // puzzle k + 1 at position k, in rising difficulty
};

class SudokuChapterMaker {
 public:
  // The seed the shipped chapter files were made with (puzzle-tool sudoku chapters --seed 1).
  static constexpr uint64_t kShippedSeed = 1;

  // Chapters 0-3: 9x9 "简单", "中等", "困难", "大师"; 4: 6x6; 5: 4x4 (played first).
  static std::vector<SudokuChapterSet> Make(uint64_t seed);

  // The chapter file object: {"name": ..., "1": {"content": digits, "kowned": "i|j|..."}, ...}.
  static nlohmann::ordered_json ToJson(const SudokuChapterSet& cp);
  // The file text: one puzzle record a line.
  static std::string ToText(const SudokuChapterSet& cp);
  // Writes DIR/cp_N.txt for every chapter; false with a message on the first failure.
  static bool Write(const std::vector<SudokuChapterSet>& cps, const std::string& dir, std::string& error);

  // A puzzle of side cr with exactly one solution from which no given can be removed.
  static SudokuChapterPuzzle MakeMinimal(int cr);
};
