// The two-player panel: both players pick a difficulty, then play head to head on one screen with their own
// clocks, scores and questions; the result comes when player 1's clock ends.
#pragma once

#include <cstdint>

#include "framework/core/CutDown.h"
#include "minigames/core/BaseGameUI.h"
#include "minigames/core/HardBtns.h"
#include "platform/ui/Graphic.h"
#include "sudoku/play/SwitchButtons.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/windows/Window.h"

class OtherGame2PanelAutoProduce : public Window {
  PLAT_COMPONENT(OtherGame2PanelAutoProduce)
 public:
  plat::Ref<OrvClickComponent> btnClose;
  plat::Ref<SeBtn> btn_se;
  plat::Ref<plat::GameObject> flagAndTs;
  plat::Ref<CutDownBar> cutdown1, cutdown2;
  plat::Ref<plat::Text> score1, score2;
  plat::Ref<plat::GameObject> hardSelect;
  plat::Ref<HardBtns> hardbtns1, hardbtns2;
  plat::Ref<plat::GameObject> gamePar;
  void DoInit() override;
};

class OtherGame2Panel : public OtherGame2PanelAutoProduce {
  PLAT_COMPONENT(OtherGame2Panel)
 public:
  static constexpr const char* UIPath = "othergame2panel";
  static OtherGame2Panel* inst() { return WindowInst<OtherGame2Panel>::inst(); }

  int32_t hardType1 = 0, hardType2 = 0;
  bool isSelectedHard1 = false, isSelectedHard2 = false;
  plat::Ref<BaseGameUI> gameUI1, gameUI2;
  plat::Ref<plat::GameObject> gameGo;
  int32_t gameType = 0;

  // Loads the game's two-player resource and shows the panel on the difficulty pickers.
  void SetDataAndShow(int32_t _gameType);
  // A pick of player 1 or 2; the game starts once both have picked.
  void OnPick(int player, int hard);
  // Player 1's game ended: the verdict on the game-over panel.
  void OnGameOver();
  void doReplay();

  void DoInit() override;
  void DoShow() override;
  void DoHide() override;
  void DoPauseKey() override;
  void ReLoad() override;

 protected:
  void Update() override;

 private:
  void StartGame();
  void OpenStopPanel();
};
