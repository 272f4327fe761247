// The pause panel of the 24 game and the mini-games: continue, replay, back to the menu, more games. The
// host screen sets the static callbacks every time it is shown.
#pragma once

#include <functional>

#include "ui/pointer/OrvButton.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/windows/Window.h"

class StopPanelAutoProduce : public Window {
  PLAT_COMPONENT(StopPanelAutoProduce)
 public:
  plat::Ref<OrvButton> btnClose;
  plat::Ref<OrvTweenScale> tw;
  plat::Ref<OrvButton> btnClose2, btneContinue, btneReplay, btneBack, btneMoreGame;
  void DoInit() override;
};

class StopPanel : public StopPanelAutoProduce {
  PLAT_COMPONENT(StopPanel)
 public:
  static constexpr const char* UIPath = "stoppanel";
  static StopPanel* inst() { return WindowInst<StopPanel>::inst(); }

  // Owned by whichever host was shown last.
  static inline std::function<void()> DoShowEvent, DoContinue, DoReplay, DoBackHome;

  // Closes with the reverse tween, then runs hideEve.
  void hideToMove(std::function<void()> hideEve);

  void DoInit() override;
  void DoShow() override;
  // The back key continues the game.
  void DoPauseKey() override { hideToMove(DoContinue); }
};
