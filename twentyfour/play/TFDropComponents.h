// The places of the 24 screen's slots that are not plain number places: operator places, and the looks and
// enabling of the final slot's places.
#pragma once

#include "framework/settings/NightModeMgr.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "twentyfour/TFOpType.h"
#include "ui/pointer/OrvDropComponent.h"

// An operator place: shows the operator dropped on it and then refuses further tiles until emptied.
class TFOpDrogComponent : public OrvDropComponent {
  PLAT_COMPONENT(TFOpDrogComponent)
 public:
  plat::Ref<plat::Text> txt;
  // Shown while the place holds an operator.
  plat::Ref<plat::GameObject> draggerGo;
  TFOpType operation = TFOpType::Add;

  void SetData(TFOpType op);
  // Empty and accepting again.
  void ResetStatus();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};

// One place of the final slot: tinted and accepting when enabled, greyed and refusing otherwise. The colours
// have a day and a night pair so the look follows the night switch without a second tint fighting this one.
class TFEndDropComponent : public plat::Component {
  PLAT_COMPONENT(TFEndDropComponent)
 public:
  plat::Color enableColor = plat::Color::White();
  plat::Color unEnableColor = {0.8f, 0.8f, 0.8f, 1};
  plat::Color enableColorNight = {0.2f, 0.25f, 0.3f, 1};
  plat::Color unEnableColorNight = {0.12f, 0.14f, 0.17f, 1};
  plat::Ref<plat::Image> img;
  plat::Ref<OrvDropComponent> drop;
  // Optional outline drawn around the place.
  plat::Ref<plat::Image> outline;
  plat::Color outlineEnableColor = {0.2f, 0.4f, 0.8f, 1};
  plat::Color outlineUnEnableColor = {0.7f, 0.7f, 0.7f, 1};
  plat::Color outlineEnableColorNight = {0.5f, 0.7f, 1, 1};
  plat::Color outlineUnEnableColorNight = {0.3f, 0.33f, 0.38f, 1};

  void SetEnable(bool flag);
  bool isEnabled() const { return enabled_; }

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void Tint();
  bool enabled_ = false;
};
