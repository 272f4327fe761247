/*
 * Offers to carry on a lost game for a limited time. SetDataAndShow stores what either outcome
 * needs, and DoShow starts the countdown. A finished video leads to toRevive; the skip button or
 * the end of the countdown leads to toOver, which hands the stored result to the game-over panel.
 * Both stop the countdown and hide the offer.
 */
#include "minigames/core/ContinuePanel.h"

#include <cmath>

#include "ads/AdsWrap.h"
#include "minigames/core/CalOtherGameOverPanel.h"
#include "minigames/core/OtherGamePanel.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(ContinuePanel);

void ContinuePanelAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  cutdown = ui_bind::Get<CutDownBar>(r, "bar");
  bar = ui_bind::Get<plat::Image>(r, "bar");
  time = ui_bind::Get<plat::Text>(r, "bar/time");
  btnRevive = ui_bind::Get<OrvClickComponent>(r, "btnRevive");
  btnSkip = ui_bind::Get<OrvClickComponent>(r, "btnSkip");
}

void ContinuePanel::DoInit() {
  ContinuePanelAutoProduce::DoInit();
  plat::Ref<ContinuePanel> self(this);
  if (CutDownBar* c = cutdown.get()) {
    c->OnTimeChange = [self] {
      if (self) self->freshTxt();
    };
    c->OnTimeEnd = [self](CutDown*) {
      if (!self) return;
      self->freshTxt();
      self->toOver();
    };
  }
  if (OrvClickComponent* b = btnRevive.get())
    b->OnClick = [self](plat::GameObject*) {
      if (self) self->WatchVideo();
    };
  if (OrvClickComponent* b = btnSkip.get())
    b->OnClick = [self](plat::GameObject*) {
      if (self) self->toOver();
    };
  // A video watched for another screen, or after the offer closed, revives nothing.
  videoToken_ = AdsWrap::OnLookVideo.Subscribe([self](int type) {
    ContinuePanel* p = self.get();
    if (p && p->isShowing && type == ReviveVideoType) p->toRevive();
  });
  // Resumes the countdown that WatchVideo halted; otherwise the offer would stand still after a
  // skipped or failed video.
  failToken_ = AdsWrap::OnLookVideoFailOrSkip.Subscribe([self](int type) {
    ContinuePanel* p = self.get();
    if (!p || !p->isShowing || type != ReviveVideoType) return;
    if (CutDownBar* c = p->cutdown.get()) c->Continue();
  });
}

// With no video ready, the countdown keeps running and the offer can still time out.
void ContinuePanel::WatchVideo() {
  // The offer waits while the video plays: a video longer than the time left must still revive.
  if (OtherGamePanel::VideoReady() && OtherGamePanel::VideoReady()())
    if (CutDownBar* c = cutdown.get()) c->Stop();
  AdsWrap::ShowVideo(ReviveVideoType);
}

// The subscriptions are held by AdsWrap, not by this panel, so they have to be given back here.
void ContinuePanel::OnDestroy() {
  AdsWrap::OnLookVideo.Unsubscribe(videoToken_);
  AdsWrap::OnLookVideoFailOrSkip.Unsubscribe(failToken_);
}

void ContinuePanel::SetDataAndShow(BaseGameUI* otherUi, Window* _win, std::function<void()> _doReplay, int _useTime) {
  otherGameUI = otherUi;
  win = _win;
  doReplay = std::move(_doReplay);
  useTime = _useTime;
  Show();
}

void ContinuePanel::DoShow() {
  // Drops the delay of an earlier showing, which could otherwise reveal the skip button too soon
  // in this one.
  StopAllCoroutines();
  if (CutDownBar* c = cutdown.get()) c->StartCutDown(OfferSeconds, false);
  freshTxt();
  SetActive(btnSkip.get(), false);
  plat::Ref<ContinuePanel> self(this);
  // The Ref is passed as a parameter because a coroutine keeps its parameters across co_await,
  // while captures would go with the temporary lambda.
  StartCoroutine([](plat::Ref<ContinuePanel> p) -> plat::Routine {
    co_await plat::Seconds{SkipDelay};
    if (p) Window::SetActive(p->btnSkip.get(), true);
  }(self));
}

void ContinuePanel::freshTxt() {
  CutDownBar* c = cutdown.get();
  if (!c) return;
  const float left = std::max(0.0f, c->curSecond);
  // With 2.3 of 10 seconds left the bar stands at 0.23 and the text reads 3, so 0 appears only
  // once time is up. A length of 0 gives an empty bar instead of a division by zero.
  if (plat::Image* b = bar.get()) b->fillAmount = c->second > 0 ? left / c->second : 0;
  SetText(time.get(), static_cast<int>(std::ceil(left)));
}

// If the play area has gone, the offer just closes without a result.
void ContinuePanel::toOver() {
  if (CutDownBar* c = cutdown.get()) c->Stop();
  if (BaseGameUI* g = otherGameUI.get())
    CalOtherGameOverPanel::inst()->SetDataAndShow(g, win.get(), doReplay, useTime, false);
  Hide();
}

void ContinuePanel::toRevive() {
  // Stopped first, so the countdown cannot run out and end the game that is being revived.
  if (CutDownBar* c = cutdown.get()) c->Stop();
  if (BaseGameUI* g = otherGameUI.get()) g->Revive();
  Hide();
}

void ContinuePanel::ReLoad() {}
