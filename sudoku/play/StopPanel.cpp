/*
 * Pauses a game and passes the player's choice to the host through static callbacks. Continue,
 * replay and back close the panel with its tween and hand the callback on as the closing action;
 * replay and back ask for an interstitial first. More games opens its window and leaves the panel
 * open.
 */
#include "sudoku/play/StopPanel.h"

#include "ads/AdsWrap.h"
#include "sudoku/play/MoreGameWindow.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(StopPanel);

void StopPanelAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvButton>(r, "btnClose");
  tw = ui_bind::Get<OrvTweenScale>(r, "tw");
  btnClose2 = ui_bind::Get<OrvButton>(r, "tw/btnClose2");
  btneContinue = ui_bind::Get<OrvButton>(r, "tw/btneContinue");
  btneReplay = ui_bind::Get<OrvButton>(r, "tw/btneReplay");
  btneBack = ui_bind::Get<OrvButton>(r, "tw/btneBack");
  btneMoreGame = ui_bind::Get<OrvButton>(r, "tw/btneMoreGame");
}

void StopPanel::DoInit() {
  StopPanelAutoProduce::DoInit();
  SetActive(btnClose.get(), false);
  SetActive(btnClose2.get(), false);
  // The callback is static, so it is read at the click and not when the handler is set; a host may
  // therefore replace it after DoInit.
  SetOnClick(btneContinue.get(), [this] { hideToMove(DoContinue); });
  SetOnClick(btneReplay.get(), [this] {
    AdsWrap::ShowIntersAds();
    hideToMove(DoReplay);
  });
  SetOnClick(btneBack.get(), [this] {
    AdsWrap::ShowIntersAds();
    hideToMove(DoBackHome);
  });
  SetOnClick(btneMoreGame.get(), [] { MoreGameWindow::inst()->Show(); });
}

void StopPanel::DoShow() {
  // Runs a copy, so the event may replace DoShowEvent while it is running.
  if (auto ev = DoShowEvent) ev();
  ui_bind::PlayForward(tw.get());
}

void StopPanel::hideToMove(std::function<void()> hideEve) {
  ui_bind::CloseWithTween(this, tw.get(), std::move(hideEve));
}
