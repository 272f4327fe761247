// Program entry: parse the command line, create the platform, build the start scene, run the loop.
#include "minigames/core/CalGameExt.h"
#include "minigames/core/MiniGamesSetup.h"
#include "platform/Scene.h"
#include "platform/ui/GameMain.h"
#include "sudoku/play/SudokuEntry.h"
#include "sudoku/play/SudokuToolLife.h"
// The 24 screen is its own library; the catalogue opens it once it is part of the program.
#if __has_include("twentyfour/play/TwentyFourWindow.h")
#include "twentyfour/play/TwentyFourWindow.h"
#define PUZZLE_HAS_24_SCREEN 1
#endif

int main(int argc, char** argv) {
  plat::Options options = plat::ParseCommandLine(argc, argv);
  minigames::InstallMenuHooks();
#ifdef PUZZLE_HAS_24_SCREEN
  CalGameExt::Open24 = [] { TwentyFourWindow::Open(); };
  CalGameExt::Create24 = []() -> Window* { return TwentyFourWindow::inst(); };
#endif
  return plat::RunGame(options, [] {
    // The allowances first, so the entry finds them on its object when it starts up.
    plat::GameObject* main = plat::GameObject::Create("Main");
    main->AddComponent<SudokuToolLife>();
    main->AddComponent<SudokuEntry>();
  });
}
