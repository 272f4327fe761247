/*
 * Runs a single-player game in a play area loaded for the chosen game and mode. SetDataAndShow
 * replaces the old play area, connects the clock, the score and the end report, and shows the
 * panel; DoShow then passes in the difficulty and starts. The end report reaches OnGameOver, which
 * chooses between the revive offer and the game-over panel, and both get doReplay as their way to
 * start again. The pause panel's handlers are static, so each show points them at this panel.
 */
#include "minigames/core/OtherGamePanel.h"

#include <cmath>

#include "ads/AdsWrap.h"
#include "minigames/core/CalGameExt.h"
#include "minigames/core/CalGameWrap.h"
#include "minigames/core/CalOtherGameOverPanel.h"
#include "minigames/core/ClockView.h"
#include "minigames/core/ContinuePanel.h"
#include "platform/Log.h"
#include "sudoku/play/StopPanel.h"
#include "ui/animation/UtilsApplicationOther.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(OtherGamePanel);

void OtherGamePanelAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btn_se = ui_bind::Get<SeBtn>(r, "top/topPar/btn_se");
  btnHelp = ui_bind::Get<OrvClickComponent>(r, "top/topPar/btnHelp");
  btnClose = ui_bind::Get<OrvClickComponent>(r, "top/topPar/left/btnClose");
  cutdown = ui_bind::Get<CutDownBar>(r, "timeScore/cutdown");
  score = ui_bind::Get<plat::Text>(r, "timeScore/score");
  gamePar = ui_bind::Child(r, "gamePar");
}

// Returns a reference to one function shared by the whole program, so assigning to the result
// replaces the check for later games too.
std::function<bool()>& OtherGamePanel::VideoReady() {
  static std::function<bool()> ready = [] { return AdsWrap::IsReadyVideo(); };
  return ready;
}

void OtherGamePanel::DoInit() {
  OtherGamePanelAutoProduce::DoInit();
  clock_view::Bind(cutdown.get());
  plat::Ref<OtherGamePanel> self(this);
  if (OrvClickComponent* c = btnClose.get())
    c->OnClick = [self](plat::GameObject*) {
      if (self) self->OpenStopPanel();
    };
  // The help button has nothing to show yet.
  if (OrvClickComponent* h = btnHelp.get()) h->OnClick = nullptr;
}

void OtherGamePanel::SetDataAndShow(int32_t _gameType, int32_t _modeType, int32_t _hardType) {
  // Stored before Show, because DoShow reads them when it starts the game.
  gameType = _gameType;
  modeType = _modeType;
  hardType = _hardType;
  // The last game's question records go back to the pool before its resource goes.
  if (BaseGameUI* old = gameUI.get()) old->ReturnMgrPools();
  if (plat::GameObject* old = gameGo.get()) plat::GameObject::Destroy(old);
  // Cleared before loading, so that after a failed load no handler reaches the destroyed play
  // area.
  gameGo = nullptr;
  gameUI = nullptr;
  const std::string src = CalGameExt::GetGameSrcName(gameType, modeType);
  plat::GameObject* go = src.empty() ? nullptr : plat::Templates::Instantiate(src, gamePar.get());
  gameGo = go;
  CalGameWrap* wrap = go ? go->GetComponent<CalGameWrap>() : nullptr;
  // A failed load is logged and the panel still opens, but with gameUI null DoShow starts nothing.
  if (!wrap) plat::Debug::LogError("error");
  if (wrap) gameUI = wrap->gameUI1.get();
  if (BaseGameUI* g = gameUI.get()) {
    // The clock, the score and the end handler are connected before Show, since the game starts
    // during it.
    g->SetUI(cutdown.get(), score.get());
    g->DoOver = [self = plat::Ref<OtherGamePanel>(this)](int32_t id, int32_t right, float used) {
      if (self) self->OnGameOver(id, right, used);
    };
  }
  Show();
}

void OtherGamePanel::DoShow() {
  SetActive(gamePar.get(), true);
  if (BaseGameUI* g = gameUI.get()) {
    // Replay starts from the values set here, so the two calls keep this order.
    g->SetData(this, gameType, modeType, hardType);
    g->Replay();
  }
  // The score's card goes with the score (hidden in the timer mode).
  if (plat::GameObject* box = gameObject()->FindChild("timeScore/scoreBox"))
    box->SetActive(score && score->gameObject()->activeSelf());
  plat::Ref<OtherGamePanel> self(this);
  StopPanel::DoShowEvent = [self] {
    if (self && self->gameUI) self->gameUI->Stop();
  };
  StopPanel::DoContinue = [self] {
    if (self && self->gameUI) self->gameUI->Continue();
  };
  StopPanel::DoReplay = [self] {
    if (self) self->doReplay();
  };
  // DoHide leaves the banner alone, so this exit takes it down itself.
  StopPanel::DoBackHome = [self] {
    if (self) self->Hide();
    AdsWrap::HideBanner();
  };
  AdsWrap::ShowBanner();
  UtilsApplicationOther::ScreenNeverSleep();
}

void OtherGamePanel::DoHide() { UtilsApplicationOther::ResetScreenSleep(); }

void OtherGamePanel::OpenStopPanel() { StopPanel::inst()->Show(); }

void OtherGamePanel::DoPauseKey() { OpenStopPanel(); }

void OtherGamePanel::ReLoad() {}

// The three arguments are not used: the time comes from the play area, and the panels receive the
// play area itself.
void OtherGamePanel::OnGameOver(int32_t playerId, int32_t rightCount, float used) {
  BaseGameUI* g = gameUI.get();
  if (!g) return;
  // Rounded for the panels only; the limit below is tested on the unrounded time. A timer game at
  // 116.6 s is passed on as 117 but still gets the revive offer.
  const int seconds = static_cast<int>(std::lround(g->useTime));
  plat::Ref<OtherGamePanel> self(this);
  auto replay = [self] {
    if (self) self->doReplay();
  };
  // The first call fetches the function and the second runs it; an empty function counts as no
  // video.
  const bool ready = VideoReady() && VideoReady()();
  if (ready) {
    // Only the timer mode has a time limit on reviving: at 118 s it goes straight to the game-over
    // panel, at 90 s it gets the offer. In the other modes the offer comes at any time.
    if (modeType == static_cast<int32_t>(CalGameModeType::Timer) && g->useTime >= TimerNoReviveFrom) {
      CalOtherGameOverPanel::inst()->SetDataAndShow(g, this, replay, seconds, false);
    } else {
      ContinuePanel::inst()->SetDataAndShow(g, this, replay, seconds);
    }
    return;
  }
  // Without a video there is nothing to revive with, so the game ends here and a new video is
  // requested for a later game.
  CalOtherGameOverPanel::inst()->SetDataAndShow(g, this, replay, seconds, false);
  AdsWrap::ReLoadVideo();
}

// Restarts the loaded play area with its mode and difficulty unchanged. The data is cleared before
// the question records return to the pool, and both happen before Replay starts the next round.
void OtherGamePanel::doReplay() {
  if (BaseGameUI* g = gameUI.get()) {
    g->ClearDatas();
    g->ReturnMgrPools();
    g->Replay();
  }
  AdsWrap::ShowBanner();
}
