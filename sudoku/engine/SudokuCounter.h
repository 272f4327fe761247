// Counts the solutions of a puzzle under its board's boxes (4x4: 2x2, 6x6: 2 rows x 3 columns, 9x9: 3x3;
// other sides: rows and columns only). Used to make and check puzzles with exactly one solution.
#pragma once
#include <vector>

class SudokuCounter {
 public:
  // Box height and width for a side; 0, 0 when the side has no boxes.
  static void BoxShape(int cr, int& h, int& w);

  // Solutions of cells (row by row, 0 = empty, side cr in 2..9), counted up to limit. Givens that clash,
  // a wrong cell count or values outside 0..cr give 0.
  static int CountSolutions(const std::vector<int>& cells, int cr, int limit = 2);

  // The same, keeping the first solution found in `first` (left alone when there is none).
  static int CountSolutions(const std::vector<int>& cells, int cr, int limit, std::vector<int>& first);

  // One solution (the first found), or false when there is none.
  static bool Solve(const std::vector<int>& cells, int cr, std::vector<int>& solution);

  // Whether the puzzle has a solution in which the empty cell `cell` does not hold `value`. With value
  // taken from a known solution this proves (false) or disproves (true) that the cell is forced, which
  // is what removing a given from a unique puzzle needs: one search instead of counting to two.
  static bool SolvableWithout(const std::vector<int>& cells, int cr, int cell, int value);

  // CountSolutions without the dedicated 9x9 search: the search every side uses, kept so the two can be
  // compared. `first` may be null.
  static int CountSolutionsGeneral(const std::vector<int>& cells, int cr, int limit, std::vector<int>* first);

  // Solutions counted up to two, keeping the first two found in `first` and `second` (each left alone
  // when fewer were found). Where they differ, a given taken from either rules the other out.
  static int FirstTwoSolutions(const std::vector<int>& cells, int cr, std::vector<int>& first,
                               std::vector<int>& second);

  // A complete grid of side cr (2..9) drawn with the shared random source, row by row.
  static std::vector<int> RandomGrid(int cr);
};
