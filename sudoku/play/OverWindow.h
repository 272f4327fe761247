// The end-of-game window of Sudoku: the level, the time and (in a chapter) the best time, with next, replay,
// share and close buttons chosen by the game's mode.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Graphic.h"
#include "ui/pointer/OrvButton.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/windows/Window.h"

class OverWindowAutoProduce : public Window {
  PLAT_COMPONENT(OverWindowAutoProduce)
 public:
  plat::Ref<plat::Text> lvlTxt;
  plat::Ref<OrvButton> btn_restart, btn_close, btn_next, btn_share;
  plat::Ref<OrvTweenScale> btn_restart_tw, btn_close_tw, btn_share_tw;
  plat::Ref<plat::GameObject> time, best;
  plat::Ref<plat::Text> timeTxt, bestTxt;

  void DoInit() override;
};

class OverWindow : public OverWindowAutoProduce {
  PLAT_COMPONENT(OverWindow)
 public:
  static constexpr const char* UIPath = "overwindow";
  static OverWindow* inst() { return WindowInst<OverWindow>::inst(); }

  // Receives true for "next", false for "close" and the back key.
  std::function<void(bool)> callBackEve;
  std::function<void()> replayAc;
  int showType = 0;  // the game's ModeType

  void SetDataAndShow(const std::string& title, const std::string& time, const std::string& bestTime,
                      std::function<void(bool)> callBack, std::function<void()> replayAc, int showType);

  void DoInit() override;
  void DoShow() override;
  void DoPauseKey() override { OnClose(); }

  void OnClose();
  void OnRestart();
  void OnNext();
  void OnShare();
};
