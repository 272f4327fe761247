// Program entry: parse the command line, create the platform, build the start scene, run the loop.
#include "minigames/core/MiniGamesSetup.h"
#include "platform/Scene.h"
#include "platform/ui/GameMain.h"
#include "sudoku/play/SudokuEntry.h"
#include "sudoku/play/SudokuToolLife.h"

int main(int argc, char** argv) {
  plat::Options options = plat::ParseCommandLine(argc, argv);
  minigames::InstallMenuHooks();
  return plat::RunGame(options, [] {
    // The allowances first, so the entry finds them on its object when it starts up.
    plat::GameObject* main = plat::GameObject::Create("Main");
    main->AddComponent<SudokuToolLife>();
    main->AddComponent<SudokuEntry>();
  });
}
