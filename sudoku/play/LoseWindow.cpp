/*
 * Shows the end of a lost game, with or without the offer of a rewarded video. LoseWindowWrap
 * chooses the window and passes on the close and replay callbacks, which are stored before Show.
 * Each button closes through toClose, which hands the chosen callback to the closing tween, except
 * the video button, which only asks for the video.
 */
#include "sudoku/play/LoseWindow.h"

#include "ads/AdsWrap.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(LoseWindow);
PLAT_REGISTER_COMPONENT(LoseVideoWindow);

// ---- LoseWindow ----

void LoseWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  tw = ui_bind::Get<OrvTweenScale>(r, "tw");
  btn_restart = ui_bind::Get<OrvButton>(r, "tw/btn_restart");
  btn_close = ui_bind::Get<OrvButton>(r, "tw/btn_close");
}

void LoseWindow::DoInit() {
  LoseWindowAutoProduce::DoInit();
  // The lambda reads callBackEve at the time of the click, so wiring once in DoInit is enough
  // although each SetDataAndShow replaces the callbacks.
  SetOnClick(btn_close.get(), [this] { toClose(callBackEve); });
  SetOnClick(btn_restart.get(), [this] { toClose(replayAc); });
}

void LoseWindow::SetDataAndShow(std::function<void()> callBack, std::function<void()> replay) {
  callBackEve = std::move(callBack);
  replayAc = std::move(replay);
  Show();
}

void LoseWindow::DoShow() { ui_bind::PlayForward(tw.get()); }

void LoseWindow::toClose(std::function<void()> ac) { ui_bind::CloseWithTween(this, tw.get(), std::move(ac)); }

// ---- LoseVideoWindow ----

void LoseVideoWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  tw = ui_bind::Get<OrvTweenScale>(r, "tw");
  btn_video = ui_bind::Get<OrvButton>(r, "tw/btn_video");
  txtHeart2 = ui_bind::Get<plat::Text>(r, "tw/btn_video/txtHeart2");
  btn_restart = ui_bind::Get<OrvButton>(r, "tw/btn_restart");
  btn_close = ui_bind::Get<OrvButton>(r, "tw/btn_close");
}

void LoseVideoWindow::DoInit() {
  LoseVideoWindowAutoProduce::DoInit();
  SetOnClick(btn_close.get(), [this] { toClose(closeAc); });
  SetOnClick(btn_restart.get(), [this] { toClose(replayAc); });
  // The window stays open while the video is requested; the subscription below closes it.
  // RewardAdType is read on the click, so a type set later through SetRewardAdType still counts.
  SetOnClick(btn_video.get(), [] { AdsWrap::ShowVideo(RewardAdType); });
  // The host grants the reward in its own handler; this window only gets out of the way.
  plat::Ref<LoseVideoWindow> self(this);
  // OnLookVideo is shared by the whole program, so the handler also runs for videos started
  // elsewhere. It acts only if this window still exists and is showing, and closes with no
  // callback, so neither replay nor close runs.
  videoToken_ = AdsWrap::OnLookVideo.Subscribe([self](int) {
    if (self && self->isShowing) self->toClose(nullptr);
  });
}

// The event outlives the window, so the handler is removed with the token kept from DoInit.
void LoseVideoWindow::OnDestroy() { AdsWrap::OnLookVideo.Unsubscribe(videoToken_); }

void LoseVideoWindow::SetDataAndShow(std::function<void()> close, std::function<void()> replay) {
  closeAc = std::move(close);
  replayAc = std::move(replay);
  Show();
}

void LoseVideoWindow::DoShow() { ui_bind::PlayForward(tw.get()); }

void LoseVideoWindow::toClose(std::function<void()> ac) { ui_bind::CloseWithTween(this, tw.get(), std::move(ac)); }

// ---- LoseWindowWrap ----

void LoseWindowWrap::ShowWindow(bool hasVideo, std::function<void()> close, std::function<void()> replay) {
  // Video readiness is asked only when the caller allows a video; if either test fails, the plain
  // window receives the same two callbacks.
  if (hasVideo && AdsWrap::IsReadyVideo()) {
    LoseVideoWindow::inst()->SetDataAndShow(std::move(close), std::move(replay));
    return;
  }
  LoseWindow::inst()->SetDataAndShow(std::move(close), std::move(replay));
}
