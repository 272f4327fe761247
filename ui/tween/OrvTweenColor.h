// Colour tween: the colour of a UI graphic, or whatever DisplayLogic does with the colour.
#pragma once

#include <functional>

#include "platform/ui/Graphic.h"
#include "ui/tween/OrvTweenBase.h"

class OrvTweenColor : public OrvTweenBase {
  PLAT_COMPONENT(OrvTweenColor)
 public:
  using DisplayFn = std::function<void(OrvTweenColor*, const plat::Color&)>;
  plat::Color from = plat::Color::White();
  plat::Color to = plat::Color::White();
  // The graphic to colour; the one on this object when not set.
  plat::Ref<plat::Graphic> g;
  // Applies the colour; by default it colours g.
  DisplayFn DisplayLogic;
  plat::Color curColor = plat::Color::White();

  void ResetToFrom() override { DoUpdate(0, 0); }
  void SetToTarget() override { DoUpdate(1, 1); }
  void DoUpdate(float progress, float value) override;

  static OrvTweenColor* To(plat::GameObject* caller, plat::Color start, plat::Color target, float second,
                           EndFn onEnd = nullptr, float delay = 0, EaseType easeType = EaseType::Line);
  // Starts from the colour of the graphic on the object.
  static OrvTweenColor* To(plat::GameObject* caller, plat::Color target, float second, EndFn onEnd = nullptr,
                           float delay = 0, EaseType easeType = EaseType::Line);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
