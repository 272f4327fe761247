/*
 * Hands a prepared game to the Sudoku window and slides it in, or reports whether that window is
 * showing.
 */
#include "sudoku/play/GameScreenLink.h"

#include "sudoku/play/SudokuWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTransform.h"

namespace game_screen {

void Start(std::shared_ptr<SudokuGameData> game) {
  SudokuWindow* w = SudokuWindow::inst();
  // The game is set before the window is shown, so the screen opens with its data.
  w->SettedSudoku(std::move(game));
  w->ShowByTransform(nullptr, static_cast<int>(TransformType::LeftToRight));
}

bool IsShowing() { return WindowManager::inst().IsWindowShowing<SudokuWindow>(); }

}  // namespace game_screen
