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
  int steps = 0;  // placements and elimination steps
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

// One step of the person-like solver, as a hint shows it. Regions are numbered rows 0..n-1, columns
// n..2n-1, boxes 2n..3n-1.
struct SudokuStep {
  SudokuTechnique technique = SudokuTechnique::None;
  bool claiming = false;     // locked candidates: the line's value lies in one box (else the box's on one line)
  int region = -1;           // the region to look at, -1 when the step spans several (XY-wing)
  int cell = -1;             // the cell placed by a single or a guess, -1 for an elimination
  int value = 0;             // the value placed, or the one value taken away (intersections, fish, wings)
  std::vector<int> cells;    // the cells that make the pattern, ascending
  std::vector<int> values;   // the values of a pair or triple, ascending
  std::vector<int> removed;  // cells that lose candidates, in the order they lose them
  bool Places() const { return cell >= 0; }
};

class SudokuGrader {
 public:
  static const char* TechniqueName(SudokuTechnique t);
  static int LevelOf(SudokuTechnique t);

  // cells row by row (0 = empty) of a board of side 4, 6 or 9 (boxes as SudokuCounter); other sides are
  // graded on rows and columns.
  static SudokuGrade Grade(const std::vector<int>& cells, int cr);
  // The steps the grader takes from this board (candidates from the placed cells alone) up to and including
  // its next placement; empty when the board is full or has not exactly one solution.
  static std::vector<SudokuStep> NextSteps(const std::vector<int>& cells, int cr);
};
