#include "sudoku/play/MenuHooks.h"

#include "platform/Log.h"

namespace menu_hooks {

// Until the catalogue exists the more-games button opens the list of the maker's other apps.
bool MiniGamesHasGame() { return false; }
void ShowMiniGamesHub() { plat::Debug::LogWarning("mini-game catalogue not built yet"); }
void MiniGamesSetData(const std::string& ext) {}
void MiniGamesInit() {}
void CrossPromotionInit(int appID, int platform, bool isSortByGroup) {}
std::vector<MoreGameEntry> MainPageApps() { return {}; }

}  // namespace menu_hooks
