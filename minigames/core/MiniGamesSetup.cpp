/*
 * Fills the menu slots with lambdas that look up their singletons when called, so installing the
 * hooks touches neither the catalogue window nor the stored switch.
 */
#include "minigames/core/MiniGamesSetup.h"

#include "minigames/core/MoreGameSettingMgr.h"
#include "minigames/core/OtherGameMainWindow.h"
#include "sudoku/play/MenuHooks.h"

namespace minigames {

void InstallMenuHooks() {
  auto& s = menu_hooks::MiniGamesSlots();
  s.hasGame = [] { return MoreGameSettingMgr::inst().HasGame; };
  s.showHub = [] { OtherGameMainWindow::inst()->Show(); };
  s.setData = [](const std::string& ext) { MoreGameSettingMgr::inst().SetData(ext); };
  s.init = [] { MoreGameSettingMgr::inst().Init(); };
}

}  // namespace minigames
