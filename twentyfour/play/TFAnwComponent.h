// The result place of an intermediate slot: a display of the result and the result card waiting on it.
#pragma once

#include "platform/Scene.h"
#include "twentyfour/FenShu.h"
#include "twentyfour/play/FenShuComponent.h"
#include "twentyfour/play/TFDragComponents.h"

class TFAnwComponent : public plat::Component {
  PLAT_COMPONENT(TFAnwComponent)
 public:
  // Local position (under the card's parent) at which the result card waits.
  plat::Vec3 posAnw{};
  plat::Ref<TFNumberDragComponent> drager;
  plat::Ref<FenShuComponent> txt;

  void SetData(const FenShu& n);
  // "?" on both, the card back on its waiting place and not draggable.
  void ResetToAnw();
  void SetToCard();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
