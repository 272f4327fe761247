// Switch buttons for night mode, sound effects and vibration: a tap flips the switch, and an off mark shows
// while it is off. They look again every checkTime seconds, so a switch changed elsewhere shows up.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/pointer/OrvButton.h"

class SwitchBtnBase : public plat::Component {
  PLAT_COMPONENT(SwitchBtnBase)
 public:
  float checkTime = 2;
  float curTime = 0;

  // Shows the switch's current state.
  virtual void Refresh() {}

 protected:
  void OnEnable() override;
  void Update() override;
  // Hooks the button's click to Flip once.
  void Hook(OrvButton* btn);
  virtual void Flip() {}

 private:
  plat::Ref<OrvButton> hooked_;
};

class NightBtn : public SwitchBtnBase {
  PLAT_COMPONENT(NightBtn)
 public:
  plat::Ref<plat::GameObject> noNight;
  plat::Ref<OrvButton> btnNight;
  bool hideHasNight = false;
  plat::Ref<plat::GameObject> hasNight;

  void Refresh() override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override { Hook(btnNight.get()); }
  void Flip() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

class SeBtn : public SwitchBtnBase {
  PLAT_COMPONENT(SeBtn)
 public:
  plat::Ref<plat::GameObject> noSe;
  plat::Ref<OrvButton> btnSe;

  void Refresh() override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override { Hook(btnSe.get()); }
  void Flip() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

class ShockBtn : public SwitchBtnBase {
  PLAT_COMPONENT(ShockBtn)
 public:
  plat::Ref<plat::GameObject> noShake;
  plat::Ref<OrvButton> btnShake;

  void Refresh() override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override { Hook(btnShake.get()); }
  void Flip() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
