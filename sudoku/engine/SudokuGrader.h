// Grades a puzzle by solving it the way a person would: each step uses the easiest technique that makes
// progress; the grade is the hardest technique needed and the number of steps.
#pragma once
#include <string>
#include <vector>

// Techniques from easiest to hardest. Guess stands for "no technique of this list helps": the grader then
// places one cell from the solution and goes on.
enum class SudokuTechnique {
  None = 0,
  HiddenSingle,
  NakedSingle,
  LockedCandidates,  // pointing and claiming: a value confined to a box-line intersection
  NakedPair,
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  XWing,
  XYWing,
  Swordfish,
  Guess,
};

struct SudokuGrade {
  SudokuTechnique hardest = SudokuTechnique::None;
  int steps = 0;       // placements and elimination steps
  int givens = 0;
  bool valid = false;  // the puzzle has exactly one solution under its boxes

  // 1 = singles, 2 = pairs and intersections, 3 = harder techniques, 4 = needs guessing; 0 = nothing to do.
  int Level() const;
  // Difficulty order: level first, then steps.
  bool operator<(const SudokuGrade& o) const;
  bool operator<=(const SudokuGrade& o) const { return !(o < *this); }
  // "level 2 hidden-pair steps 57 givens 26" (or "invalid ...").
  std::string ToString() const;
};

class SudokuGrader {
 public:
  static const char* TechniqueName(SudokuTechnique t);
  static int LevelOf(SudokuTechnique t);

  // cells row by row (0 = empty) of a board of side 4, 6 or 9 (boxes as SudokuCounter); other sides are
  // graded on rows and columns.
  static SudokuGrade Grade(const std::vector<int>& cells, int cr);
};
