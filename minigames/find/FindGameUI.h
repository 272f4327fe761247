// The find-the-pattern play area: a number sequence with one term hidden and four answer buttons.
#pragma once

#include "minigames/core/BaseGameUI.h"

class FindGameUI : public BaseGameUI {
  PLAT_COMPONENT(FindGameUI)
 public:
  // Shows the sequence.
  plat::Ref<plat::Text> quesion;

  void DoAwake() override;
  void doSetData() override;
  void _setQuesion(const std::shared_ptr<CalGameData>& smd) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

  // Seconds per question in the endless mode, by difficulty 0..3.
  static float EndlessAskTime(int32_t hard);

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
