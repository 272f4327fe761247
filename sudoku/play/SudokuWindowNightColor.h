// Day and night colour of one graphic of the game screen that the screen shows and hides itself (the lives,
// score and tips texts, the cover): unlike NightModeComponent it never changes whether the object is active.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"

class SudokuWindowNightColor : public plat::Component {
  PLAT_COMPONENT(SudokuWindowNightColor)
 public:
  plat::Color sunC = plat::Color::Black();
  plat::Color nightC = plat::Color::White();

  void Refresh();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
