// Program entry: parse the command line, create the platform, build the start scene, run the loop.
#include <memory>

#include "framework/language/LanguageManager.h"
#include "minigames/core/CalGameExt.h"
#include "minigames/core/MiniGamesSetup.h"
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
  plat::Options options = plat::ParseCommandLine(argc, argv);
  minigames::InstallMenuHooks();
  // The 24 screen is its own library; the catalogue opens it through these.
  CalGameExt::Open24 = [] { TwentyFourWindow::Open(); };
  CalGameExt::Create24 = []() -> Window* { return TwentyFourWindow::inst(); };
  return plat::RunGame(options, [] {
    // The allowances first, so the entry finds them on its object when it starts up.
    plat::GameObject* main = plat::GameObject::Create("Main");
    main->AddComponent<SudokuToolLife>();
    main->AddComponent<SudokuEntry>();
    TellUnwritableDataFolder();
    main->AddComponent<TwentyFourOpenOnStart>();
  });
}
