/*
 * Connects the play area to the buttons, ads, pause and lose panels, language event and keyboard.
 * New rounds go through setData, which stores the type and level number and deals; the ways into
 * it differ in whether they raise lvl and whether they ask for an interstitial first. DoInit sets
 * the play area's callbacks, while DoShow points the pause panel's callbacks at this window on
 * each show. Update turns key presses into the play area's card and operator picks.
 */
#include "twentyfour/play/TwentyFourWindow.h"

#include <cstdlib>
#include <string>

#include "ads/AdsWrap.h"
#include "framework/events/EventBroader.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/ShakeManager.h"
#include "platform/Log.h"
#include "platform/ads/MobileAds.h"
#include "platform/ui/Input.h"
#include "sudoku/play/GuidePanel.h"
#include "sudoku/play/LoseWindow.h"
#include "sudoku/play/StopPanel.h"
#include "twentyfour/TwentyFourMgr.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/WindowTransform.h"

PLAT_REGISTER_COMPONENT(TwentyFourWindow);
PLAT_REGISTER_COMPONENT(TwentyFourOpenOnStart);

namespace {
constexpr int kLeftToRight = static_cast<int>(TransformType::LeftToRight);
}

void TwentyFourWindow::DoInit() {
  TwentyFourWindowAutoProduce::DoInit();
  if (TwentyFourComponents* g = gameComponents.get()) {
    g->Init();
    // Raised from within checkQues, so the next puzzle is dealt before the fill that won has
    // finished.
    g->OnWin = [this] { showWinToNext(); };
    g->OnLose = [this] { showLoseWin(); };
  }
  if (OrvClickComponent* b = btnHelp.get()) b->OnClick = [](plat::GameObject*) { GuidePanel::inst()->Show(); };
  if (OrvClickComponent* b = btnReplay.get()) b->OnClick = [this](plat::GameObject*) { toNextHasInter(); };
  if (OrvClickComponent* b = btnClose.get()) b->OnClick = [](plat::GameObject*) { StopPanel::inst()->Show(); };
  freshBtnNext();
  // The score text is set from code, so it has to be fetched again when the language changes.
  EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this,
                                [this](const std::any&) { RefreshScore(); });
}

void TwentyFourWindow::OnDestroy() {
  EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this);
  TwentyFourWindowAutoProduce::OnDestroy();
}

void TwentyFourWindow::SetDataAndShow(TFGameType t, int32_t _lvl) {
  Show();
  setData(t, _lvl);
}

void TwentyFourWindow::setData(TFGameType t, int32_t _lvl) {
  gameType = t;
  lvl = _lvl;
  freshBtnNext();
  RefreshScore();
  // lvl is not passed on, so replay() asks for a new random puzzle just as the next-level paths
  // do.
  if (TwentyFourComponents* g = gameComponents.get()) g->ResetStatus(TwentyFourMgr::inst().GetNewRandomLvl());
}

void TwentyFourWindow::RefreshScore() { SetText(score.get(), LanguageManager::inst().GetTxt("Endless")); }

void TwentyFourWindow::showWinToNext() {
  if (gameType != TFGameType::Endless) return;
  AdsWrap::ShowIntersAds();
  setData(gameType, lvl + 1);
}

void TwentyFourWindow::showLoseWin() {
  ShakeManager::inst().Shake();
  LoseWindowWrap::ShowWindow(
      gameType != TFGameType::Endless, [this] { close(); }, [this] { replayHasInter(); });
}

void TwentyFourWindow::_toNext() { setData(gameType, lvl + 1); }

void TwentyFourWindow::toNextHasInter() {
  AdsWrap::ShowIntersAds();
  setData(gameType, lvl + 1);
}

void TwentyFourWindow::replay() { setData(gameType, lvl); }

void TwentyFourWindow::replayHasInter() {
  AdsWrap::ShowIntersAds();
  setData(gameType, lvl);
}

void TwentyFourWindow::freshBtnNext() { SetActive(btnNext.get(), false); }

void TwentyFourWindow::close() {
  AdsWrap::ShowIntersAds();
  HideByTransform(nullptr, kLeftToRight);
}

void TwentyFourWindow::DoShow() {
  TwentyFourWindowAutoProduce::DoShow();
  // These are static and hold one handler each, so they are set on each show in case another
  // screen has put in its own.
  StopPanel::DoShowEvent = [] {};
  StopPanel::DoContinue = [] {};
  // An endless replay from the pause panel raises lvl, whereas replay() keeps it.
  StopPanel::DoReplay = [this] {
    if (gameType == TFGameType::Endless)
      setData(TFGameType::Endless, lvl + 1);
    else
      setData(gameType, lvl);
  };
  // The pause panel's back button has asked for an interstitial already.
  StopPanel::DoBackHome = [this] { HideByTransform(nullptr, kLeftToRight); };
  AdsWrap::ShowBanner();
}

void TwentyFourWindow::DoHide() {
  TwentyFourWindowAutoProduce::DoHide();
  AdsWrap::HideBanner();
}

void TwentyFourWindow::DoPauseKey() { StopPanel::inst()->Show(); }

void TwentyFourWindow::ReLoad() { WindowInst<TwentyFourWindow>::Preload(); }

void TwentyFourWindow::Update() { HandleKeys(); }

void TwentyFourWindow::HandleKeys() {
  using plat::Input;
  using plat::Key;
  TwentyFourComponents* g = gameComponents.get();
  // Keys count only while this window is on top with no message box or full-screen ad showing, so
  // typing meant for those does not move a card.
  if (!g || !isShowing || !isTop() || MessageBoxManager::inst().isShowingMsgBox()) return;
  if (plat::ads::Presentation::fullScreen().kind != plat::ads::Presentation::Kind::None) return;
  // Relies on Alpha1 to Alpha4 following Alpha0 in Key. Key 1 picks row place 0, and the return
  // allows one pick per frame.
  for (int k = 1; k <= 4; ++k)
    if (Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Alpha0) + k))) {
      g->PickCard(k - 1);
      return;
    }
  // Operators come as typed text so that shifted keys (+, *) and the keypad work on every layout.
  for (char ch : Input::inputString()) {
    // The first operator found ends the frame's input: for 5+* the 5 is skipped, + is picked and *
    // is dropped.
    switch (ch) {
      case '+': g->PickOp(TFOpType::Add); return;
      case '-': g->PickOp(TFOpType::Sub); return;
      case '*':
      case 'x':
      case 'X': g->PickOp(TFOpType::Mul); return;
      case '/': g->PickOp(TFOpType::Div); return;
      default: break;
    }
  }
}

void TwentyFourOpenOnStart::Start() {
  const char* s = std::getenv("PUZZLE_OPEN_SCREEN");
  // Does nothing unless the variable holds exactly this window's UIPath.
  if (!s || std::string(s) != TwentyFourWindow::UIPath) return;
  // After the start-up has put the main menu up, so the screen lies above it as if opened from there.
  Invoke([] { TwentyFourWindow::Open(); }, 0.3f);
}
