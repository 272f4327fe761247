// One cell of a game in play: its solution value, what it shows, the player's notes and its box.
#pragma once
#include <functional>
#include <vector>

// Board shape stored on each cell so the cell can find its box.
enum class GridType { Nine = 0, Six = 1, Four = 2, Three = 3, Two = 4 };

// What a cell shows.
enum class EleType { Kowned = 0, Unkowned = 1, Token = 2 };

class SudokuElement {
 public:
  static constexpr int MAX_TOKEN = 9;

  bool IsFirstKowned = false;  // one of the puzzle's givens (custom mode, where every cell is Kowned)
  int index = 0;
  int x = 0;                // column
  int y = 0;                // row
  int num = 0;              // solution value; in the custom mode the current value (0 = empty)
  std::vector<int> tokens;  // notes in entry order
  GridType gType = GridType::Nine;
  EleType type = EleType::Unkowned;
  std::function<void(SudokuElement&)> OnSetSuccess;
  std::function<void(SudokuElement&)> OnSetFail;

  // Box of the cell, numbered row by row. Side-6 boxes are 2 rows x 3 columns, the boxes the board draws
  // and the generator and flash tables use.
  int currentGrid() const;

  // Raises OnSetSuccess when n is the cell's value, else OnSetFail; an unset callback is skipped.
  void Comparison(int n);

  // The shape for a board side (other sides keep Nine).
  static GridType GridTypeOfSide(int cr);
};
