/*
 * Presents the result of a finished game and leads on to a replay or home. DoInit finds the nodes
 * and wires the buttons once; SetDataAndShow then copies the result out of the play area, raises
 * the stored best and shows the panel. DoShow picks the burst by rightCount, so that field has to
 * be set before Show.
 */
#include "minigames/core/CalOtherGameOverPanel.h"

#include "ads/AdsWrap.h"
#include "framework/language/LanguageManager.h"
#include "minigames/core/CalGameExt.h"
#include "ui/windows/UIBind.h"
#include "utils/UtilsTime.h"

PLAT_REGISTER_COMPONENT(CalOtherGameOverPanel);

// These paths must match the node names in the panel's resource.
void CalOtherGameOverPanelAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  eff = ui_bind::Get<LanchParticalOther>(r, "eff");
  titleBig = ui_bind::Get<plat::Text>(r, "top/Image/title");
  title = ui_bind::Get<plat::Text>(r, "top/ver/title");
  titleSub = ui_bind::Get<plat::Text>(r, "top/ver/titleHard");
  best = ui_bind::Get<plat::Text>(r, "top/ver/best/best");
  score = ui_bind::Get<plat::Text>(r, "top/ver/score/score");
  txtTime = ui_bind::Get<plat::Text>(r, "top/ver/time/txtTime");
  interAd = ui_bind::Get<InterpolateNewInterAd>(r, "top/interAd");
  btnReplay = ui_bind::Get<OrvClickComponent>(r, "top/btnReplay");
  btnHome = ui_bind::Get<OrvClickComponent>(r, "top/btnHome");
}

void CalOtherGameOverPanel::DoInit() {
  CalOtherGameOverPanelAutoProduce::DoInit();
  plat::Ref<CalOtherGameOverPanel> self(this);
  if (OrvClickComponent* b = btnHome.get())
    b->OnClick = [self](plat::GameObject*) {
      if (self) self->GoHome();
    };
  if (OrvClickComponent* b = btnReplay.get())
    b->OnClick = [self](plat::GameObject*) {
      if (!self) return;
      AdsWrap::ShowIntersAds();
      // Calls a copy, because the replay may set DoReplay anew while it runs. The game restarts
      // before this panel hides.
      if (auto f = self->DoReplay) f();
      self->Hide();
    };
}

// Closes the game's own window as well, which uncovers whatever lies beneath it.
void CalOtherGameOverPanel::GoHome() {
  AdsWrap::ShowIntersAds();
  Hide();
  if (Window* w = gameWindow.get()) w->Hide();
}

void CalOtherGameOverPanel::SetDataAndShow(BaseGameUI* gameData, Window* win, std::function<void()> doReplay,
                                           int useTime, bool isSame) {
  DoReplay = std::move(doReplay);
  gameWindow = win;
  // Without a play area the panel still opens, with the texts and rightCount of its previous use.
  if (!gameData) {
    Show();
    return;
  }
  const int gt = gameData->gameType, mt = gameData->modeType, ht = gameData->hardType;
  CalGameExt::SetModeTitle(gt, mt, ht, title.get(), titleSub.get());
  rightCount = gameData->rightCount;
  SetText(score.get(), rightCount);
  // Raised first, so the best shown is never below the score shown.
  CalGameExt::SetBestScore(gt, mt, ht, rightCount);
  SetText(best.get(), CalGameExt::GetBestScore(gt, mt, ht));
  SetText(txtTime.get(), UtilsTime::GetMMSSString(useTime));
  // A draw takes precedence over the mode. In a two-player game the verdict names the side
  // gameData belongs to, so the caller has to pass the winner's area.
  std::string key = "游戏结束";
  if (isSame)
    key = "不分胜负";
  else if (mt == static_cast<int>(CalGameModeType::Double))
    key = gameData->playerId == 1 ? "红方胜" : "蓝方胜";
  SetText(titleBig.get(), LanguageManager::inst().GetTxt(key));
  Show();
}

void CalOtherGameOverPanel::DoShow() {
  AdsWrap::HideBanner();
  if (InterpolateNewInterAd* ad = interAd.get()) ad->Show();
  if (LanchParticalOther* e = eff.get()) {
    // A score of 0 gets no burst, and one left from an earlier result is hidden.
    if (rightCount > 0) {
      // Shown first: the burst sets its pieces up when it first wakes.
      e->gameObject()->SetActive(true);
      e->RePlayEff(e->transform().position());
    } else
      e->Hide();
  }
}

void CalOtherGameOverPanel::DoHide() {
  if (LanchParticalOther* e = eff.get()) e->Hide();
}

void CalOtherGameOverPanel::ReLoad() {}
