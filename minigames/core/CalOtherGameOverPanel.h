// The mini-games' game-over panel: mode and difficulty, score, best (raised first), time, the verdict of a
// two-player game, a burst above 0, and home or replay.
#pragma once

#include <cstdint>
#include <functional>

#include "ads/InterpolateNewInterAd.h"
#include "minigames/core/BaseGameUI.h"
#include "platform/ui/Graphic.h"
#include "ui/effects/LanchPartical.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/windows/Window.h"

class CalOtherGameOverPanelAutoProduce : public Window {
  PLAT_COMPONENT(CalOtherGameOverPanelAutoProduce)
 public:
  plat::Ref<LanchParticalOther> eff;
  plat::Ref<plat::Text> titleBig, title, titleSub, best, score, txtTime;
  plat::Ref<InterpolateNewInterAd> interAd;
  plat::Ref<OrvClickComponent> btnReplay, btnHome;
  void DoInit() override;
};

class CalOtherGameOverPanel : public CalOtherGameOverPanelAutoProduce {
  PLAT_COMPONENT(CalOtherGameOverPanel)
 public:
  static constexpr const char* UIPath = "calothergameoverpanel";
  static CalOtherGameOverPanel* inst() { return WindowInst<CalOtherGameOverPanel>::inst(); }

  std::function<void()> DoReplay;
  plat::Ref<Window> gameWindow;
  int32_t rightCount = 0;

  // Fills and shows the result of gameData's game hosted by win; isSame marks a two-player draw.
  void SetDataAndShow(BaseGameUI* gameData, Window* win, std::function<void()> doReplay, int useTime, bool isSame);

  void DoInit() override;
  void DoShow() override;
  void DoHide() override;
  // The back key goes home, as the home button does.
  void DoPauseKey() override { GoHome(); }
  void ReLoad() override;

 private:
  void GoHome();
};
