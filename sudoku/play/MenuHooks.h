// Calls from the menus into the mini-game catalogue and the cross-promotion layer. The catalogue is a library
// built on top of this one, so its calls are slots that the program fills at start (MiniGamesSlots); empty
// slots mean "no catalogue": the more-games button opens the promotion list.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace menu_hooks {

// One entry of the more-games list (the cross-promotion row).
struct MoreGameEntry {
  std::string title;
};

struct MiniGameCalls {
  // The catalogue is switched on.
  std::function<bool()> hasGame;
  std::function<void()> showHub;
  // The remote extension text arrived.
  std::function<void(const std::string&)> setData;
  // Start-up: read the stored switch.
  std::function<void()> init;
};
MiniGameCalls& MiniGamesSlots();

bool MiniGamesHasGame();
void ShowMiniGamesHub();
void MiniGamesSetData(const std::string& ext);
void MiniGamesInit();
// Starts the cross-promotion fetch.
void CrossPromotionInit(int appID, int platform, bool isSortByGroup);
std::vector<MoreGameEntry> MainPageApps();

}  // namespace menu_hooks
