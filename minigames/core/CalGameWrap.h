// On the root of every quiz game resource: the one or two play areas (the second only in two-player ones).
#pragma once

#include "minigames/core/BaseGameUI.h"
#include "platform/Scene.h"

class CalGameWrap : public plat::Component {
  PLAT_COMPONENT(CalGameWrap)
 public:
  plat::Ref<BaseGameUI> gameUI1, gameUI2;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
