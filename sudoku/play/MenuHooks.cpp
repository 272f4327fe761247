#include "sudoku/play/MenuHooks.h"

#include "ads/InterpolateNewMgr.h"
#include "ads/InterpolateNewView.h"
#include "ads/InterpolateNewWrap.h"
#include "platform/Log.h"

namespace menu_hooks {

// Until the catalogue exists the more-games button opens the list of the maker's other apps.
bool MiniGamesHasGame() { return false; }
void ShowMiniGamesHub() { plat::Debug::LogWarning("mini-game catalogue not built yet"); }
void MiniGamesSetData(const std::string& ext) {}
void MiniGamesInit() {}

void CrossPromotionInit(int appID, int platform, bool isSortByGroup) {
  InterpolateNewWrap::inst().Init(appID, static_cast<InterpolateNewMgr::AndroidPlatform>(platform), isSortByGroup);
}

std::vector<MoreGameEntry> MainPageApps() {
  std::vector<MoreGameEntry> out;
  for (const auto& row : InterpolateNewMgr::inst().GetAppList(static_cast<int32_t>(InterpolateNewMgr::PosType::MainPage)))
    out.push_back({InterpolateNewView::TitleOf(row)});
  return out;
}

}  // namespace menu_hooks
