// Calls into the mini-game catalogue (not built yet: each such function is a HOOK whose body becomes the real
// call when the catalogue lands) and into the cross-promotion layer.
#pragma once

#include <string>
#include <vector>

namespace menu_hooks {

// One entry of the more-games list (the cross-promotion row, once it exists).
struct MoreGameEntry {
  std::string title;
};

// HOOK: `MoreGameSettingMgr::inst().HasGame` - the mini-game catalogue is switched on.
bool MiniGamesHasGame();
// HOOK: show `OtherGameMainWindow` (the mini-games hub).
void ShowMiniGamesHub();
// HOOK: `MoreGameSettingMgr::inst().SetData(ext)` - the remote extension text.
void MiniGamesSetData(const std::string& ext);
// HOOK: `MoreGameSettingMgr::inst().Init()`.
void MiniGamesInit();
// HOOK: `InterpolateNewWrap::inst().Init(appID, platform, isSortByGroup)` - starts the cross-promotion fetch.
void CrossPromotionInit(int appID, int platform, bool isSortByGroup);
// HOOK: `InterpolateNewMgr::inst().GetAppList(PosType::MainPage)`.
std::vector<MoreGameEntry> MainPageApps();

}  // namespace menu_hooks
