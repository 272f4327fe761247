// The single-player panel: loads a game's play-area resource under gamePar, hands it the clock and the score,
// starts it, pauses it through the pause panel, and ends on the revive offer or the game-over panel.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/CutDown.h"
#include "minigames/core/BaseGameUI.h"
#include "platform/ui/Graphic.h"
#include "sudoku/play/SwitchButtons.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/windows/Window.h"

class OtherGamePanelAutoProduce : public Window {
  PLAT_COMPONENT(OtherGamePanelAutoProduce)
 public:
  plat::Ref<SeBtn> btn_se;
  plat::Ref<OrvClickComponent> btnHelp, btnClose;
  plat::Ref<CutDownBar> cutdown;
  plat::Ref<plat::Text> score;
  plat::Ref<plat::GameObject> gamePar;
  void DoInit() override;
};

class OtherGamePanel : public OtherGamePanelAutoProduce {
  PLAT_COMPONENT(OtherGamePanel)
 public:
  static constexpr const char* UIPath = "othergamepanel";
  static OtherGamePanel* inst() { return WindowInst<OtherGamePanel>::inst(); }

  plat::Ref<BaseGameUI> gameUI;
  plat::Ref<plat::GameObject> gameGo;
  int32_t hardType = 0, gameType = 0, modeType = 0;

  // Loads the game's resource for the mode and shows the panel (the game starts on show).
  void SetDataAndShow(int32_t _gameType, int32_t _modeType, int32_t _hardType);
  // The play area's end-of-game report: revive offer or game-over panel.
  void OnGameOver(int32_t playerId, int32_t rightCount, float useTime);
  // Restarts the same game (the game-over panel's replay).
  void doReplay();

  void DoInit() override;
  void DoShow() override;
  void DoHide() override;
  void DoPauseKey() override;
  void ReLoad() override;

  // Whether a rewarded video is ready (the ad layer's answer; tests replace it).
  static std::function<bool()>& VideoReady();
  // The used seconds from which a timer game goes straight to the game-over panel.
  static constexpr float TimerNoReviveFrom = 117;

 private:
  void OpenStopPanel();
};
