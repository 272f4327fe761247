// The 24 screen: endless puzzles, one after another; exactly 24 deals the next at once, anything else opens
// the lose window.
#pragma once

#include "twentyfour/play/TFGameType.h"
#include "twentyfour/play/TwentyFourWindowAutoProduce.h"

class TwentyFourWindow : public TwentyFourWindowAutoProduce {
  PLAT_COMPONENT(TwentyFourWindow)
 public:
  static constexpr const char* UIPath = "twentyfourwindow";
  static TwentyFourWindow* inst() { return WindowInst<TwentyFourWindow>::inst(); }
  // How the mini-game catalogue opens the screen: a new run from puzzle 0.
  static void Open(TFGameType t = TFGameType::Endless) { inst()->SetDataAndShow(t, 0); }

  TFGameType gameType = TFGameType::Endless;
  // Puzzles dealt so far in this run, counted from the opening value.
  int32_t lvl = 0;

  void SetDataAndShow(TFGameType t, int32_t _lvl);
  void setData(TFGameType t, int32_t _lvl);
  void showWinToNext();
  void showLoseWin();
  void _toNext();
  void toNextHasInter();
  void replay();
  void replayHasInter();
  void freshBtnNext();
  void close();

  void DoInit() override;
  void DoShow() override;
  void DoHide() override;
  // The back key opens the pause panel.
  void DoPauseKey() override;
  void ReLoad() override;

  // The keyboard: 1-4 pick the card in that row place, + - * / x pick an operator.
  void HandleKeys();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void RefreshScore();
};

// Opens the 24 screen shortly after start when PUZZLE_OPEN_SCREEN names it: the way headless runs reach the
// screen without going through the menus.
class TwentyFourOpenOnStart : public plat::Component {
  PLAT_COMPONENT(TwentyFourOpenOnStart)
 protected:
  void Start() override;
};
