// Program entry: parse the command line, create the platform, build the start scene, run the loop.
#include "platform/Scene.h"
#include "platform/ui/GameMain.h"
#include "ui/MessageBox.h"
#include "ui/ProjectEntry.h"

namespace {
// Start scene until the Sudoku start-up is wired: the UI root with a message box saying so.
class PendingEntry : public ProjectEntry {
  PLAT_COMPONENT(PendingEntry)
 protected:
  void DoInit() override {
    MessageBoxManager::inst().ShowMessageBox("游戏正在搭建中，敬请期待。\nThe game is being put together.",
                                             [] {}, [] {});
  }
};
}  // namespace

int main(int argc, char** argv) {
  plat::Options options = plat::ParseCommandLine(argc, argv);
  return plat::RunGame(options, [] { plat::GameObject::Create("Main")->AddComponent<PendingEntry>(); });
}
