// The ordering game's play area: balloons carrying the question's numbers drift about a field, and the player
// pops them from the smallest to the largest.
#pragma once

#include <memory>
#include <vector>

#include "minigames/core/BaseGameUI.h"
#include "minigames/sort/Balloon.h"
#include "minigames/sort/logic/SortQuesionMgr.h"
#include "platform/ui/UITypes.h"

class SortGameUI : public BaseGameUI {
  PLAT_COMPONENT(SortGameUI)
 public:
  std::vector<plat::Color> colors;
  // Markers of the field's top-left and bottom-right corners, siblings of ballPar.
  plat::Ref<plat::GameObject> lt, rb;
  plat::Ref<plat::GameObject> ballPar;
  plat::Ref<Balloon> ballSrc;
  std::vector<plat::Ref<Balloon>> balls;
  std::vector<plat::Ref<plat::GameObject>> ballTfs;
  float left = 0, right = 0, top = 0, bottom = 0;
  // The pause after a wrong balloon, and the overlay shown meanwhile.
  plat::Ref<CutDownBar> errCd;
  plat::Ref<plat::GameObject> errGo;
  // Layout nodes whose children are the start places for three to six balloons.
  std::vector<plat::Ref<plat::GameObject>> posesTf3, posesTf4, posesTf5, posesTf6;
  std::vector<std::vector<plat::Vec3>> poses3, poses4, poses5, poses6;
  // Rank of the next balloon to pop.
  int32_t indexCur = 0;
  std::vector<std::shared_ptr<FenShu>> numFenShus;

  void DoAwake() override;
  void doSetData() override;
  void _setQuesion(const std::shared_ptr<CalGameData>& smd) override;
  // A tap on a balloon holding num.
  void OnBallClick(const std::shared_ptr<FenShu>& num, Balloon* ball);
  // One step of the balloons' movement, `frames` designed frames long: move, bump, bounce.
  void StepBalloons(float frames);

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  // Movement runs on the engine's fixed step, scaled to the designed 60 frames per second, so every machine
  // plays the same game whatever frame rate it reaches.
  void FixedUpdate() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;

 private:
  bool awoken_ = false;
  // The error pause was held by a stop (pause panel) and resumes with the game.
  bool errHeld_ = false;
};
