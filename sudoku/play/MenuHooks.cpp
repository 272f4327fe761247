/*
 * Forwards the menus' calls to the mini-game slots and, for promotion, straight to the
 * InterpolateNew classes. A slot is tested before it is called, so an unfilled one does nothing,
 * or answers false in the case of hasGame.
 */
#include "sudoku/play/MenuHooks.h"

#include "ads/InterpolateNewMgr.h"
#include "ads/InterpolateNewView.h"
#include "ads/InterpolateNewWrap.h"

namespace menu_hooks {

// The function-local static is built on first use, so slots can be filled even while other source
// files are still initialising their globals.
MiniGameCalls& MiniGamesSlots() {
  static MiniGameCalls calls;
  return calls;
}

bool MiniGamesHasGame() {
  auto& f = MiniGamesSlots().hasGame;
  return f && f();
}
void ShowMiniGamesHub() {
  if (auto& f = MiniGamesSlots().showHub) f();
}
void MiniGamesSetData(const std::string& ext) {
  if (auto& f = MiniGamesSlots().setData) f(ext);
}
void MiniGamesInit() {
  if (auto& f = MiniGamesSlots().init) f();
}

void CrossPromotionInit(int appID, int platform, bool isSortByGroup) {
  InterpolateNewWrap::inst().Init(appID, static_cast<InterpolateNewMgr::AndroidPlatform>(platform), isSortByGroup);
}

std::vector<MoreGameEntry> MainPageApps() {
  std::vector<MoreGameEntry> out;
  for (const auto& row :
       InterpolateNewMgr::inst().GetAppList(static_cast<int32_t>(InterpolateNewMgr::PosType::MainPage)))
    out.push_back({InterpolateNewView::TitleOf(row)});
  return out;
}

}  // namespace menu_hooks
