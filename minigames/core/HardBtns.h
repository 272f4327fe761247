// One player's difficulty picker on the two-player panel: button i picks difficulty i and moves the marker.
#pragma once

#include <functional>
#include <vector>

#include "minigames/core/logic/CalGameTypes.h"
#include "platform/Scene.h"
#include "ui/pointer/OrvClickComponent.h"

class HardBtns : public plat::Component {
  PLAT_COMPONENT(HardBtns)
 public:
  std::function<void(CalGameHardType)> OnSelected;
  std::vector<plat::Ref<OrvClickComponent>> btns;
  plat::Ref<plat::GameObject> selected;

  // Hides the marker.
  void ResetSelecte();
  // What a tap on button i does (the keyboard calls it too).
  void Select(int i);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
