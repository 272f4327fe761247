// The short light a board cell shows when its row, column or box has just been completed.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class SudokuEleFlashComponent : public plat::Component {
  PLAT_COMPONENT(SudokuEleFlashComponent)
 public:
  // Shown while flashing.
  plat::Ref<plat::GameObject> light;
  float flashTime = 0.2f;

  // Shows the light after `delay` seconds (at once for 0 or less) and hides it flashTime later.
  void Flash(float delay);
  // Cancels pending flashes and hides the light at once.
  void Hide();
  bool IsLit() const;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void ShowNow();
};
