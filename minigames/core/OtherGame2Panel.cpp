/*
 * Runs a two-player match from loading to verdict. SetDataAndShow puts the double-mode resource
 * under gamePar and shows the panel, with the pickers open and the play areas hidden. Picks by tap
 * or key both pass through HardBtns::Select to OnPick, which starts the two sides once each player
 * has picked. The end of player 1's game leads to OnGameOver, which compares the right answers,
 * and doReplay runs the same match again. The pause panel's handlers are static and shared with
 * the single-player panel, so they are set on each show.
 */
#include "minigames/core/OtherGame2Panel.h"

#include <cmath>

#include "minigames/core/CalGameExt.h"
#include "minigames/core/CalGameWrap.h"
#include "minigames/core/CalOtherGameOverPanel.h"
#include "minigames/core/ClockView.h"
#include "platform/Log.h"
#include "platform/ui/Input.h"
#include "sudoku/play/StopPanel.h"
#include "ui/animation/UtilsApplicationOther.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(OtherGame2Panel);

void OtherGame2PanelAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvClickComponent>(r, "menu/middle/btnClose");
  btn_se = ui_bind::Get<SeBtn>(r, "menu/middle/btn_se");
  flagAndTs = ui_bind::Child(r, "menu/middle/flagAndTs");
  cutdown1 = ui_bind::Get<CutDownBar>(r, "menu/middle/flagAndTs/timeScore1/cutdown");
  score1 = ui_bind::Get<plat::Text>(r, "menu/middle/flagAndTs/timeScore1/Image/score");
  cutdown2 = ui_bind::Get<CutDownBar>(r, "menu/middle/flagAndTs/timeScore2/cutdown");
  score2 = ui_bind::Get<plat::Text>(r, "menu/middle/flagAndTs/timeScore2/Image/score");
  hardSelect = ui_bind::Child(r, "menu/hardSelect");
  hardbtns1 = ui_bind::Get<HardBtns>(r, "menu/hardSelect/hard1/adpter/btns");
  hardbtns2 = ui_bind::Get<HardBtns>(r, "menu/hardSelect/hard2/adpter/btns");
  gamePar = ui_bind::Child(r, "gamePar");
}

void OtherGame2Panel::DoInit() {
  OtherGame2PanelAutoProduce::DoInit();
  // The base DoInit has to run first, since it fills the references used from here on.
  clock_view::Bind(cutdown1.get());
  clock_view::Bind(cutdown2.get());
  plat::Ref<OtherGame2Panel> self(this);
  if (OrvClickComponent* c = btnClose.get())
    c->OnClick = [self](plat::GameObject*) {
      if (self) self->OpenStopPanel();
    };
  if (HardBtns* h = hardbtns1.get())
    h->OnSelected = [self](CalGameHardType t) {
      if (self) self->OnPick(1, static_cast<int>(t));
    };
  if (HardBtns* h = hardbtns2.get())
    h->OnSelected = [self](CalGameHardType t) {
      if (self) self->OnPick(2, static_cast<int>(t));
    };
}

void OtherGame2Panel::SetDataAndShow(int32_t _gameType) {
  gameType = _gameType;
  // The last game's question records go back to the pool before its resource goes.
  if (BaseGameUI* old = gameUI1.get()) old->ReturnMgrPools();
  // All three references are cleared before the load, so a failed load leaves null rather than the
  // last game's objects.
  gameUI1 = nullptr;
  gameUI2 = nullptr;
  if (plat::GameObject* old = gameGo.get()) plat::GameObject::Destroy(old);
  gameGo = nullptr;
  const std::string src = CalGameExt::GetGameSrcName(gameType, static_cast<int>(CalGameModeType::Double));
  plat::GameObject* go = src.empty() ? nullptr : plat::Templates::Instantiate(src, gamePar.get());
  gameGo = go;
  CalGameWrap* wrap = go ? go->GetComponent<CalGameWrap>() : nullptr;
  // After a failed load the panel still shows its pickers; both play areas are null, so StartGame
  // then only switches the views.
  if (!wrap) {
    plat::Debug::LogError("error");
  } else {
    gameUI1 = wrap->gameUI1.get();
    gameUI2 = wrap->gameUI2.get();
    if (BaseGameUI* g = gameUI1.get()) {
      g->SetUI(cutdown1.get(), score1.get());
      // The reported values are ignored, because the verdict needs the counts of both sides and
      // OnGameOver reads them itself.
      g->DoOver = [self = plat::Ref<OtherGame2Panel>(this)](int32_t, int32_t, float) {
        if (self) self->OnGameOver();
      };
    }
    // Player 2's own end reports nothing: both clocks started together.
    if (BaseGameUI* g = gameUI2.get()) g->SetUI(cutdown2.get(), score2.get());
  }
  Show();
}

void OtherGame2Panel::DoShow() {
  // Without this reset the last match's picks would still count, and a single new pick would start
  // the game.
  isSelectedHard1 = isSelectedHard2 = false;
  if (HardBtns* h = hardbtns1.get()) h->ResetSelecte();
  if (HardBtns* h = hardbtns2.get()) h->ResetSelecte();
  SetActive(hardSelect.get(), true);
  SetActive(flagAndTs.get(), false);
  // The play areas stay hidden until StartGame, as no difficulty is known yet.
  SetActive(gamePar.get(), false);
  plat::Ref<OtherGame2Panel> self(this);
  // Pausing and continuing act on both sides, so neither clock gains on the other.
  StopPanel::DoShowEvent = [self] {
    if (!self) return;
    if (self->gameUI1) self->gameUI1->Stop();
    if (self->gameUI2) self->gameUI2->Stop();
  };
  StopPanel::DoContinue = [self] {
    if (!self) return;
    if (self->gameUI1) self->gameUI1->Continue();
    if (self->gameUI2) self->gameUI2->Continue();
  };
  StopPanel::DoReplay = [self] {
    if (self) self->doReplay();
  };
  StopPanel::DoBackHome = [self] {
    if (self) self->Hide();
  };
  // Two players may think for long without touching the screen; DoHide gives the normal sleep
  // setting back.
  UtilsApplicationOther::ScreenNeverSleep();
}

void OtherGame2Panel::DoHide() { UtilsApplicationOther::ResetScreenSleep(); }

// Stores the pick before testing the other player's flag, so StartGame reads both final values. A
// player can change the pick while the other has none: player 1 picks 0, then 2, and player 2
// picks 1, which starts the game with hardType1 = 2 and hardType2 = 1.
void OtherGame2Panel::OnPick(int player, int hard) {
  bool otherPicked = false;
  if (player == 1) {
    isSelectedHard1 = true;
    hardType1 = hard;
    otherPicked = isSelectedHard2;
  } else {
    isSelectedHard2 = true;
    hardType2 = hard;
    otherPicked = isSelectedHard1;
  }
  if (otherPicked) StartGame();
}

void OtherGame2Panel::StartGame() {
  SetActive(flagAndTs.get(), true);
  SetActive(hardSelect.get(), false);
  SetActive(gamePar.get(), true);
  const int dbl = static_cast<int>(CalGameModeType::Double);
  // Both sides receive their data before either starts, so one side's set-up does not fall between
  // the two starts.
  if (BaseGameUI* g = gameUI1.get()) g->SetData(this, gameType, dbl, hardType1);
  if (BaseGameUI* g = gameUI2.get()) g->SetData(this, gameType, dbl, hardType2);
  if (BaseGameUI* g = gameUI1.get()) g->Replay();
  if (BaseGameUI* g = gameUI2.get()) g->Replay();
}

void OtherGame2Panel::OnGameOver() {
  BaseGameUI* g1 = gameUI1.get();
  BaseGameUI* g2 = gameUI2.get();
  if (!g1) return;
  // Both sides stop together; player 2's clock would otherwise run on under the game-over panel.
  if (g2) g2->toOver();
  const int count1 = g1->rightCount;
  // A missing second side counts as 0 right answers, and the test below then makes player 1 the
  // winner.
  const int count2 = g2 ? g2->rightCount : 0;
  // On a tie player 1's side is passed on and isSame marks the draw. With 5 against 8 the winner
  // is g2 and isSame is false; with 7 against 7 it is g1 and isSame is true.
  BaseGameUI* winner = (count1 >= count2 || !g2) ? g1 : g2;
  const bool isSame = count1 == count2;
  plat::Ref<OtherGame2Panel> self(this);
  // The seconds handed over are the winner's own, rounded to the nearest whole: 41.6 becomes 42.
  CalOtherGameOverPanel::inst()->SetDataAndShow(
      winner, this,
      [self] {
        if (self) self->doReplay();
      },
      static_cast<int>(std::lround(winner->useTime)), isSame);
}

// Replays with the same difficulties: the pickers stay closed and SetData is not called again.
// Both sides drop their data before the records go back to the pool, and neither restarts until
// that is done.
void OtherGame2Panel::doReplay() {
  BaseGameUI* g1 = gameUI1.get();
  BaseGameUI* g2 = gameUI2.get();
  if (g1) g1->ClearDatas();
  if (g2) g2->ClearDatas();
  // The records are returned through one side only, as in SetDataAndShow; player 2's side does it
  // when player 1's is missing.
  if (g1)
    g1->ReturnMgrPools();
  else if (g2)
    g2->ReturnMgrPools();
  if (g1) g1->Replay();
  if (g2) g2->Replay();
}

void OtherGame2Panel::OpenStopPanel() { StopPanel::inst()->Show(); }

void OtherGame2Panel::DoPauseKey() { OpenStopPanel(); }

void OtherGame2Panel::ReLoad() {}

void OtherGame2Panel::Update() {
  Window::Update();
  // The number keys count only while this panel is on top and its pickers are showing, so they do
  // nothing during play or under the pause panel.
  if (!isShowing || !isTop()) return;
  plat::GameObject* hs = hardSelect.get();
  if (!hs || !hs->activeSelf()) return;
  using plat::Input;
  using plat::Key;
  // The position in the array is the difficulty: keys 1 to 4 give player 1 the values 0 to 3, and
  // 7, 8, 9, 0 do the same for player 2, so key 9 picks 2.
  static const Key p1[] = {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4};
  static const Key p2[] = {Key::Alpha7, Key::Alpha8, Key::Alpha9, Key::Alpha0};
  for (int i = 0; i < 4; ++i) {
    if (Input::GetKeyDown(p1[i]))
      if (HardBtns* h = hardbtns1.get()) h->Select(i);
    if (Input::GetKeyDown(p2[i]))
      if (HardBtns* h = hardbtns2.get()) h->Select(i);
  }
}
