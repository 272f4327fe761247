#include "sudoku/play/GameScreenLink.h"

#include "platform/Log.h"

// HOOK(game screen): the game screen class is being written alongside these menus. Until its header lands
// these two functions stand in for `SudokuWindow::inst()->SettedSudoku(game)` followed by
// `ShowByTransform(nullptr, LeftToRight)`, and for `WindowManager::inst().IsWindowShowing<SudokuWindow>()`.
namespace game_screen {

void Start(std::shared_ptr<SudokuGameData> game) {
  plat::Debug::LogWarning("game screen not built yet; game not shown");
}

bool IsShowing() { return false; }

}  // namespace game_screen
