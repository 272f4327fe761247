/*
 * Shows the rules from the first page and keeps the ad banner away while they cover the game.
 * DoShow and DoHide make the same test, so rules opened over the menu leave the banner alone.
 */
#include "sudoku/play/PlayRuleWindow.h"

#include "ads/AdsWrap.h"
#include "sudoku/play/GameScreenLink.h"
#include "sudoku/play/GuidePanel.h"
#include "ui/windows/UIBind.h"
#include "ui/windows/WindowTransform.h"

PLAT_REGISTER_COMPONENT(PlayRuleWindow);

void PlayRuleWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvButton>(r, "top/topPar/top/btnCloseR");
  list = ui_bind::Get<OrvGridCenterOnChildOther>(r, "body/list");
  points = ui_bind::Get<PointBarOther>(r, "body/points");
}

void PlayRuleWindow::DoInit() {
  PlayRuleWindowAutoProduce::DoInit();
  SetOnClick(btnClose.get(), [this] { Close(); });
  BindPagesToDots(list.get(), points.get());
}

void PlayRuleWindow::Close() { HideByTransform(nullptr, static_cast<int>(TransformType::LeftToRight)); }

void PlayRuleWindow::DoShow() {
  // The page covers the game screen's banner slot; the banner comes back when the page goes.
  if (game_screen::IsShowing()) AdsWrap::HideBanner();
  // Without this reset a reopened window could still stand on the page last read, and the dots
  // must move along with the list.
  if (list) list->MoveTo(0);
  if (points) points->SetValue(0);
}

void PlayRuleWindow::DoHide() {
  if (game_screen::IsShowing()) AdsWrap::ShowBanner();
}
