// The draggable pieces of the 24 screen: number cards (dealt cards and slot results) and operator tiles.
#pragma once

#include <functional>

#include "platform/Scene.h"
#include "twentyfour/FenShu.h"
#include "twentyfour/TFOpType.h"
#include "twentyfour/play/FenShuComponent.h"
#include "ui/pointer/OrvDragComponent.h"
#include "ui/tween/OrvTweenPos.h"

// A number card. Its place in the row is `pos` (-1 out of the row, 99 just put back at the end).
class TFNumberDragComponent : public OrvDragComponent {
  PLAT_COMPONENT(TFNumberDragComponent)
 public:
  // World position the card returns to.
  plat::Vec3 startPos{};
  std::function<void(plat::Vec2, bool filled)> OnDragEndEventN;
  std::function<void(plat::Vec2)> OnDragStartEventN;
  plat::Ref<OrvTweenPos> twPos;
  plat::Ref<FenShuComponent> txt;
  FenShu fenshu;
  // Seconds of a slide back are speed / 5.
  float speed = 1;
  int32_t pos = 0;
  bool isDraging = false;
  // The node the card lies under when it is not being dragged.
  plat::Ref<plat::GameObject> parent;
  // Seconds of the dealing flight.
  float dealSeconds = 0.45f;

  void SetData(const FenShu& num);
  // Under its parent at the parent's origin, then a back-out flight to startPos; draggable again.
  void Deal();
  void SetStartPosition(const plat::Vec3& p) { startPos = p; }
  // Draggable, not dragging, then sent back.
  void ResetStatus(bool tw);
  // Back to startPos: a linear slide (draggable again at its end) or at once; under parent in both cases.
  void reback(bool tw);
  void SetQuesion() {}
  void OnClick() {}
  // Stops the running slide or flight, if any.
  void StopTween();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};

// An operator tile of the palette; it always returns to its palette place and can be used again.
class TFOpDragComponent : public OrvDragComponent {
  PLAT_COMPONENT(TFOpDragComponent)
 public:
  plat::Vec3 startPos{};
  std::function<void(plat::Vec2)> OnDragStartEventN;
  plat::Ref<OrvTweenPos> twPos;
  float speed = 1;
  TFOpType type = TFOpType::Add;
  plat::Ref<plat::GameObject> parent;
  // Optional node marking the palette place; when set, startPos follows it (so a screen that moved since the
  // tiles were set up still gets them back in place).
  plat::Ref<plat::GameObject> home;
  bool isDraging = false;

  void ResetStatus() { reback(false); }
  void reback(bool tw);
  void OnClick() {}
  void StopTween();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
