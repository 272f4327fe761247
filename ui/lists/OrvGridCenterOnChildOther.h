// Snapping scroll: on a scroll view, moves the grid inside it so that one child is centred (or aligned to the
// start) after each drag.
#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "ui/lists/DirType.h"
#include "ui/tween/OrvTweenPos.h"

// Needs a scroll view on the same object and a grid layout among its children. If Awake finds
// either missing, there is no tween, and drags and MoveTo leave the grid where it is.
class OrvGridCenterOnChildOther : public plat::Component,
                                  public plat::IBeginDragHandler,
                                  public plat::IDragHandler,
                                  public plat::IEndDragHandler {
  PLAT_COMPONENT(OrvGridCenterOnChildOther)
 public:
  enum class PosType { Middle = 0, Forward = 1 };
  enum class CheckIndexType { Default = 0, DragOffset = 1 };

  // Raised on release with the chosen index, once the snap has been started.
  std::function<void(int)> OnDragEndEvent;
  // Raised when the snap finishes, including the one begun by Start; a snap cut short by a new
  // drag does not raise it.
  std::function<void(int)> OnGridCeneterEvent;
  std::function<void(plat::Vec2)> OnDragEvent;
  plat::Ref<plat::ScrollRect> scroll;
  plat::Ref<plat::GridLayoutGroup> gridLayout;
  float moveTime = 0.2f;
  DirType dir = DirType::Horizontal;
  PosType posType = PosType::Middle;
  CheckIndexType checkIndexType = CheckIndexType::DragOffset;
  // Used only with CheckIndexType::DragOffset, in the units of the pointer position.
  int dragOffset = 50;
  plat::Ref<OrvTweenPos> tween;
  plat::Ref<plat::GameObject> gridTransform, parentTransform;
  // Set when a move begins, so during a snap it already names the target cell.
  int CurIndex = 0;
  bool isCanTriggerDrag = true;
  int childCount = 0;
  float size = 0;
  plat::Vec2 downPos{}, centerV2{};

  void MoveTo(int index);
  // Stops the snap without its end callback.
  void StopMove();
  // Call again after changing dir, the cell size, the spacing or the parent's rectangle, as the
  // derived values are not refreshed by drags.
  void ResetSize();

  void OnBeginDrag(plat::PointerEventData& e) override;
  void OnDrag(plat::PointerEventData& e) override;
  void OnEndDrag(plat::PointerEventData& e) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override { MoveTo(0); }
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
