// The lose windows of the 24 game: a plain one (replay or close) and one that also offers a rewarded video,
// and the wrapper that picks between them by whether a video is ready.
#pragma once

#include <functional>

#include "platform/ui/Graphic.h"
#include "ui/pointer/OrvButton.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/windows/Window.h"

class LoseWindowAutoProduce : public Window {
  PLAT_COMPONENT(LoseWindowAutoProduce)
 public:
  plat::Ref<OrvTweenScale> tw;
  plat::Ref<OrvButton> btn_restart, btn_close;
  void DoInit() override;
};

class LoseWindow : public LoseWindowAutoProduce {
  PLAT_COMPONENT(LoseWindow)
 public:
  static constexpr const char* UIPath = "losewindow";
  static LoseWindow* inst() { return WindowInst<LoseWindow>::inst(); }

  std::function<void()> replayAc, callBackEve;

  void SetDataAndShow(std::function<void()> callBack, std::function<void()> replayAc);
  // Closes with the reverse tween, then runs ac.
  void toClose(std::function<void()> ac);

  void DoInit() override;
  void DoShow() override;
  // Only a button leaves this window.
  void DoPauseKey() override {}
};

class LoseVideoWindowAutoProduce : public Window {
  PLAT_COMPONENT(LoseVideoWindowAutoProduce)
 public:
  plat::Ref<OrvTweenScale> tw;
  plat::Ref<OrvButton> btn_video, btn_restart, btn_close;
  plat::Ref<plat::Text> txtHeart2;
  void DoInit() override;
};

class LoseVideoWindow : public LoseVideoWindowAutoProduce {
  PLAT_COMPONENT(LoseVideoWindow)
 public:
  static constexpr const char* UIPath = "losevideowindow";
  static LoseVideoWindow* inst() { return WindowInst<LoseVideoWindow>::inst(); }

  // Reward type asked for by the video button.
  static inline int RewardAdType = 1;

  std::function<void()> replayAc, closeAc;

  void SetDataAndShow(std::function<void()> closeAc, std::function<void()> replayAc);
  void toClose(std::function<void()> ac);

  void DoInit() override;
  void DoShow() override;
  void DoPauseKey() override {}

 protected:
  void OnDestroy() override;

 private:
  int videoToken_ = 0;
};

class LoseWindowWrap {
 public:
  // The video window when hasVideo and a rewarded video is ready, else the plain one.
  static void ShowWindow(bool hasVideo, std::function<void()> close, std::function<void()> replay);
  static void SetRewardAdType(int id) { LoseVideoWindow::RewardAdType = id; }
};
