// Play area of the mixed-arithmetic game: the chain of additions and subtractions as text over four answers.
#pragma once

#include "minigames/core/BaseGameUI.h"

class MulCalGameUI : public BaseGameUI {
  PLAT_COMPONENT(MulCalGameUI)
 public:
  // Shows the chain ("7-3+2").
  plat::Ref<plat::Text> quesion;

  void DoAwake() override;
  void _setQuesion(const std::shared_ptr<CalGameData>& smd) override;
  void doSetData() override;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
