// Program entry: parse the command line, create the platform, build the start scene, run the loop.
#include <cstdio>
#include <cstring>
#include <vector>

#include "minigames/core/CalGameExt.h"
#include "minigames/core/MiniGamesSetup.h"
#include "minigames/weight/WeightEditorMgr.h"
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
  if (options.help) {
    std::fputs(plat::UsageText().c_str(), stdout);
    std::puts("                  [--editor weight]");
    return 0;
  }
  minigames::InstallMenuHooks();
#ifdef PUZZLE_HAS_24_SCREEN
  CalGameExt::Open24 = [] { TwentyFourWindow::Open(); };
  CalGameExt::Create24 = []() -> Window* { return TwentyFourWindow::inst(); };
#endif
  return plat::RunGame(options, [weightEditor] {
    // The allowances first, so the entry finds them on its object when it starts up.
    plat::GameObject* main = plat::GameObject::Create("Main");
    main->AddComponent<SudokuToolLife>();
    main->AddComponent<SudokuEntry>();
    if (weightEditor) weight_editor::OpenAtStart(main);
  });
}
