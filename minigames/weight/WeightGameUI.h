// The weight comparison play area: one to three balances drawn from the question, and the item pictures on
// the answer buttons. Every question deals the pictures afresh, the same for the scales and the buttons.
#pragma once

#include <string>
#include <vector>

#include "minigames/core/BaseGameUI.h"
#include "minigames/weight/Balance.h"
#include "minigames/weight/logic/WeightLvlData.h"

class WeightGameUI : public BaseGameUI {
  PLAT_COMPONENT(WeightGameUI)
 public:
  // Per-question limit of the endless mode by difficulty 0..3.
  static constexpr float EndlessAskTime[4] = {10, 15, 20, 25};

  plat::Ref<plat::GameObject> balancePar;
  plat::Ref<BalanceWrap> balanceSrc;
  // Places of one, two and three scales under balancePar, and the scale size for each count.
  plat::Vec3 posOne{};
  std::vector<plat::Vec3> posTwo, posThree;
  std::vector<float> scales{1, 1, 1};
  // Item pictures (sprite paths); item number i shows icons[i].
  std::vector<std::string> icons;
  std::vector<plat::Ref<BalanceWrap>> wraps;
  // The balances shown.
  std::vector<BalanceData> data;

  void DoAwake() override;
  void doSetData() override;
  void _setQuesion(const std::shared_ptr<CalGameData>& smd) override;
  // Lays out one wrap per balance at the places and size for their count.
  void ShowQuesion(const std::vector<BalanceData>& bds);
  // Fills every wrap with its balance's pictures and tilts its beam.
  void Play();
  // The picture of an answer (an item number as text); "" when it names no picture.
  std::string IconOf(const std::string& answer) const;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
