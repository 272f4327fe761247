// Program entry: parse the command line, create the platform, build the start scene, run the loop.
#include <cstdio>
#include <cstring>
#include <vector>

#include "minigames/core/MiniGamesSetup.h"
#include "minigames/weight/WeightEditorMgr.h"
#include "platform/Scene.h"
#include "platform/ui/GameMain.h"
#include "sudoku/play/SudokuEntry.h"
#include "sudoku/play/SudokuToolLife.h"

int main(int argc, char** argv) {
  // "--editor weight": the weight puzzle editor over the start screen (a maintainer's screen, in no menu).
  std::vector<char*> args;
  bool weightEditor = false;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--editor") == 0) {
      if (i + 1 >= argc || std::strcmp(argv[i + 1], "weight") != 0) {
        std::fprintf(stderr, "--editor needs the name of an editor: weight\n");
        return 2;
      }
      weightEditor = true;
      ++i;
      continue;
    }
    args.push_back(argv[i]);
  }
  plat::Options options = plat::ParseCommandLine(static_cast<int>(args.size()), args.data());
  minigames::InstallMenuHooks();
  return plat::RunGame(options, [weightEditor] {
    // The allowances first, so the entry finds them on its object when it starts up.
    plat::GameObject* main = plat::GameObject::Create("Main");
    main->AddComponent<SudokuToolLife>();
    main->AddComponent<SudokuEntry>();
    if (weightEditor) weight_editor::OpenAtStart(main);
  });
}
