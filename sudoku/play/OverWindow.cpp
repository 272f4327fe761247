/*
 * Shows the result of a finished game and reports the player's choice through callbacks.
 * SetDataAndShow stores the callbacks, picks the buttons for the mode and fills in the texts
 * before it calls Show. Close and next share one callback, told apart by its bool, while replay
 * has its own; share leaves the window open.
 */
#include "sudoku/play/OverWindow.h"

#include "sudoku/play/SudokuEntry.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(OverWindow);

void OverWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  lvlTxt = ui_bind::Get<plat::Text>(r, "top/lvlTxt");
  btn_restart = ui_bind::Get<OrvButton>(r, "bottom/btns/btn_restart");
  btn_restart_tw = ui_bind::Get<OrvTweenScale>(r, "bottom/btns/btn_restart");
  btn_close = ui_bind::Get<OrvButton>(r, "bottom/btns/btn_close");
  btn_close_tw = ui_bind::Get<OrvTweenScale>(r, "bottom/btns/btn_close");
  btn_next = ui_bind::Get<OrvButton>(r, "bottom/btns/btn_next");
  btn_share = ui_bind::Get<OrvButton>(r, "bottom/btns/btn_share");
  btn_share_tw = ui_bind::Get<OrvTweenScale>(r, "bottom/btns/btn_share");
  time = ui_bind::Child(r, "center/time");
  timeTxt = ui_bind::Get<plat::Text>(r, "center/time/timeTxt");
  best = ui_bind::Child(r, "center/best");
  bestTxt = ui_bind::Get<plat::Text>(r, "center/best/bestTxt");
}

void OverWindow::DoInit() {
  OverWindowAutoProduce::DoInit();
  SetOnClick(btn_close.get(), [this] { OnClose(); });
  SetOnClick(btn_restart.get(), [this] { OnRestart(); });
  SetOnClick(btn_next.get(), [this] { OnNext(); });
  SetOnClick(btn_share.get(), [this] { OnShare(); });
}

void OverWindow::SetDataAndShow(const std::string& title, const std::string& timeStr, const std::string& bestTime,
                                std::function<void(bool)> callBack, std::function<void()> replay, int type) {
  // Both callbacks are replaced for each game, so one from an earlier game cannot run. An empty
  // one is accepted, because the handlers test it before the call.
  callBackEve = std::move(callBack);
  replayAc = std::move(replay);
  showType = type;
  SetActive(best.get(), false);
  // 0 chapter: next, replay and the best time; 2 endless: next and share; 1 custom, 3 daily: share only.
  const bool chapter = type == 0, endless = type == 2;
  SetActive(btn_next.get(), chapter || endless);
  SetActive(btn_restart.get(), chapter);
  SetActive(btn_share.get(), !chapter);
  SetActive(best.get(), chapter);
  SetText(bestTxt.get(), bestTime);
  SetText(timeTxt.get(), timeStr);
  SetText(lvlTxt.get(), title);
  Show();
}

void OverWindow::DoShow() {
  ui_bind::PlayForward(btn_close_tw.get());
  ui_bind::PlayForward(btn_restart_tw.get());
  ui_bind::PlayForward(btn_share_tw.get());
  transform().localPosition.z = -400;
}

// Hides first, so that a callback which shows this window again is not undone by the hide. The
// callback is copied to a local because it may lead to SetDataAndShow, which would replace
// callBackEve while it is still running.
void OverWindow::OnClose() {
  Hide();
  if (auto cb = callBackEve) cb(false);
}

// Keeps the order of OnClose for the same reasons: a replay may end in this window again.
void OverWindow::OnRestart() {
  Hide();
  if (auto cb = replayAc) cb();
}

void OverWindow::OnNext() {
  Hide();
  if (auto cb = callBackEve) cb(true);
}

void OverWindow::OnShare() { SudokuEntry::ShareGame(); }
