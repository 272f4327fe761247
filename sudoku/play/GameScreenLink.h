// How the menus reach the Sudoku game screen: start a game on it, and ask whether it is showing (kept in one
// place so the menus need not know the screen class).
#pragma once

#include <memory>

#include "sudoku/play/SudokuGameData.h"

namespace game_screen {
// Puts the game on the game screen and slides the screen in from the left.
void Start(std::shared_ptr<SudokuGameData> game);
// The game screen is on the stack and showing.
bool IsShowing();
}  // namespace game_screen
