// Program entry: parse the command line, create the platform, build the start scene, run the loop.
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/language/LanguageManager.h"
#include "minigames/core/CalGameExt.h"
#include "minigames/core/MiniGamesSetup.h"
#include "minigames/weight/WeightEditorMgr.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ui/GameMain.h"
#include "sudoku/play/SudokuEntry.h"
#include "sudoku/play/SudokuToolLife.h"
#include "twentyfour/play/TwentyFourWindow.h"
#include "ui/windows/MessageBox.h"

namespace {
// A data folder that cannot be written is told on screen once the start screen is up: play goes on, but
// nothing will be kept.
void TellUnwritableDataFolder() {
  if (plat::Application::dataFolderProblem().empty()) return;
  auto token = std::make_shared<int>(0);
  auto frames = std::make_shared<int>(0);
  *token = plat::Engine::inst().AddFrameStartHook([token, frames] {
    if (++*frames < 30) return;
    plat::Engine::inst().RemoveHook(*token);
    // The folder and the system's reason went to stderr; the tip keeps to what a player can read at a glance.
    MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt("存档无法写入"), 8);
  });
}
}  // namespace

int main(int argc, char** argv) {
  // "--editor weight": the weight puzzle editor over the start screen (a maintainer's screen, in no menu).
  std::vector<char*> args;
  bool weightEditor = false;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--editor=weight") == 0) {
      weightEditor = true;
      continue;
    }
    if (std::strcmp(argv[i], "--editor") == 0 || std::strncmp(argv[i], "--editor=", 9) == 0) {
      if (std::strncmp(argv[i], "--editor=", 9) == 0 || i + 1 >= argc || std::strcmp(argv[i + 1], "weight") != 0) {
        std::fprintf(stderr, "--editor needs the name of an editor: weight\n");
        return 2;
      }
      weightEditor = true;
      ++i;
      continue;
    }
    args.push_back(argv[i]);
  }
  args.push_back(nullptr);
  plat::Options options = plat::ParseCommandLine(static_cast<int>(args.size()) - 1, args.data());
  if (options.help) {
    std::fputs(plat::UsageText().c_str(), stdout);
    std::puts("                  [--editor weight]");
    return 0;
  }
  minigames::InstallMenuHooks();
  // The 24 screen is its own library; the catalogue opens it through these.
  CalGameExt::Open24 = [] { TwentyFourWindow::Open(); };
  CalGameExt::Create24 = []() -> Window* { return TwentyFourWindow::inst(); };
  return plat::RunGame(options, [weightEditor] {
    // The allowances first, so the entry finds them on its object when it starts up.
    plat::GameObject* main = plat::GameObject::Create("Main");
    main->AddComponent<SudokuToolLife>();
    main->AddComponent<SudokuEntry>();
    TellUnwritableDataFolder();
    main->AddComponent<TwentyFourOpenOnStart>();
    if (weightEditor) weight_editor::OpenAtStart(main);
  });
}
