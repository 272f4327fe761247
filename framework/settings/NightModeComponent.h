// Repaints one screen element for night mode: either recolours a graphic (Color) or shows one of two
// scene objects (SceneObject). Follows every switch of NightModeMgr while it lives.
#pragma once
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

class NightModeComponent : public plat::Component {
  PLAT_COMPONENT(NightModeComponent)
 public:
  enum class SwitchMode : int { Color = 0, SceneObject = 1 };

  SwitchMode mode = SwitchMode::Color;
  plat::Color sunC = plat::Color::White();
  plat::Color nightC = {0.5f, 0.5f, 0.5f, 1};
  // The graphic to recolour; the one on the component's own object when not set.
  plat::Ref<plat::Graphic> colorGraphic;
  plat::Ref<plat::GameObject> sun;
  plat::Ref<plat::GameObject> night;

  // Applies the current night-mode state.
  void Refresh();
  void Refresh(bool isNight);

  void ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
