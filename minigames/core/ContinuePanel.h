// The revive offer after a lost single-player game: a 9-second countdown, a skip button shown after 2 s, and
// a revive through a rewarded video of reward type 1 watched while the offer is showing.
#pragma once

#include <functional>

#include "framework/core/CutDown.h"
#include "minigames/core/BaseGameUI.h"
#include "platform/ui/Graphic.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/windows/Window.h"

class ContinuePanelAutoProduce : public Window {
  PLAT_COMPONENT(ContinuePanelAutoProduce)
 public:
  plat::Ref<CutDownBar> cutdown;
  plat::Ref<plat::Image> bar;
  plat::Ref<plat::Text> time;
  plat::Ref<OrvClickComponent> btnRevive, btnSkip;
  void DoInit() override;
};

class ContinuePanel : public ContinuePanelAutoProduce {
  PLAT_COMPONENT(ContinuePanel)
 public:
  static constexpr const char* UIPath = "continuepanel";
  static ContinuePanel* inst() { return WindowInst<ContinuePanel>::inst(); }
  // Seconds of the offer and until the skip button shows.
  static constexpr float OfferSeconds = 9;
  static constexpr float SkipDelay = 2;
  // The reward type of the revive video.
  static constexpr int ReviveVideoType = 1;

  plat::Ref<BaseGameUI> otherGameUI;
  plat::Ref<Window> win;
  std::function<void()> doReplay;
  int useTime = 0;

  void SetDataAndShow(BaseGameUI* otherUi, Window* _win, std::function<void()> _doReplay, int _useTime);
  // Declined or timed out: the game-over panel with the same data.
  void toOver();
  // The video was watched: the game goes on.
  void toRevive();
  // The bar's fill and the seconds left.
  void freshTxt();
  // The revive button: a rewarded video of type 1; the countdown waits while it plays.
  void WatchVideo();

  void DoInit() override;
  void DoShow() override;
  // The back key declines the offer.
  void DoPauseKey() override { toOver(); }
  void ReLoad() override;

 protected:
  void OnDestroy() override;

 private:
  int videoToken_ = 0, failToken_ = 0;
};
