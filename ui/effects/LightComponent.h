// Switches a UI graphic between an "open" and a "closed" colour, at once or with a colour tween.
#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "ui/tween/OrvTweenColor.h"

class LightComponent : public plat::Component {
  PLAT_COMPONENT(LightComponent)
 public:
  std::function<void()> OnClose, OnOpen;
  plat::Color close{0.5f, 0.5f, 0.5f, 1};
  plat::Color open = plat::Color::White();
  // Found at creation on this object or else among its children (inactive ones included).
  plat::Ref<plat::Graphic> graphic;
  bool isTween = false;
  float tweenDuration = 0.5f;
  plat::Ref<OrvTweenColor> tc;  // made on first use
  bool isOpen = false;

  void Open();
  void Open(const plat::Color& openColor);
  // Shows the close colour at once, then opens to the open colour.
  void Open(const plat::Color& closeColor, const plat::Color& openColor);
  void Close();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void SwitchTo(const plat::Color& c, std::function<void()> LightComponent::*callback);
};
