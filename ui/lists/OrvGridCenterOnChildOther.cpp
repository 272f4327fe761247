/*
 * Snaps a grid inside a scroll view to one of its cells when a drag ends. Awake finds the scroll
 * view, grid and tween, and ResetSize derives the cell step and centring margin from them. A drag
 * stops any running snap; on release an index is chosen, limited to the active children and passed
 * to MoveTo, which tweens the grid there.
 */
#include "ui/lists/OrvGridCenterOnChildOther.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "utils/UtilsEvent.h"

PLAT_REGISTER_COMPONENT(OrvGridCenterOnChildOther);

using namespace plat;

void OrvGridCenterOnChildOther::Awake() {
  scroll = gameObject()->GetComponent<ScrollRect>();
  if (!scroll) {
    Debug::LogError("OrvGridCenterOnChildOther must sit on the scroll view's object: " + name());
    return;
  }
  // With no bounds and no glide, the scroll view does not pull the grid away from where the tween
  // puts it.
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  gridLayout = gameObject()->GetComponentInChildren<GridLayoutGroup>(true);
  if (!gridLayout) {
    Debug::LogError("OrvGridCenterOnChildOther needs a grid layout among the children: " + name());
    return;
  }
  GameObject* grid = gridLayout->gameObject();
  tween = GetOrAddExactComponent<OrvTweenPos>(grid);
  gridTransform = grid;
  parentTransform = grid->parent();
  ResetSize();
}

void OrvGridCenterOnChildOther::ResetSize() {
  GridLayoutGroup* g = gridLayout.get();
  GameObject* grid = gridTransform.get();
  if (!g || !grid) return;
  // With the pivot at the top left, localPosition describes the grid's first corner, which the
  // index and target formulas rely on.
  grid->transform().pivot = {0, 1};
  Vec2 view = parentTransform ? parentTransform->transform().rectSize() : Vec2{};
  // The margin that centres one cell: a view 500 wide with cells of 100 gives 200.
  centerV2 = {(view.x - g->cellSize.x) / 2, (view.y - g->cellSize.y) / 2};
  size = dir == DirType::Vertical ? g->cellSize.y + g->spacing.y : g->cellSize.x + g->spacing.x;
}

void OrvGridCenterOnChildOther::OnBeginDrag(PointerEventData& e) { downPos = e.position; }

void OrvGridCenterOnChildOther::OnDrag(PointerEventData& e) {
  StopMove();
  UtilsEvent::Excute(OnDragEvent, e.position);
}

void OrvGridCenterOnChildOther::OnEndDrag(PointerEventData& e) {
  if (!tween || !isCanTriggerDrag) return;
  GameObject* grid = gridTransform.get();
  if (!grid) return;
  // Hidden children are not counted, so a snap cannot go past the last visible cell.
  childCount = 0;
  for (int i = 0; i < grid->childCount(); ++i)
    if (grid->GetChild(i)->activeSelf()) ++childCount;
  bool horizontal = dir == DirType::Horizontal;
  int index = CurIndex;
  if (checkIndexType == CheckIndexType::DragOffset) {
    // A positive d leads to the previous cell: x grew, or y fell in the vertical case. A drag
    // moves at most one cell; with dragOffset 50, a drag of 50 returns to the same cell and 51
    // changes it.
    float d = horizontal ? e.position.x - downPos.x : downPos.y - e.position.y;
    if (d > dragOffset)
      index -= 1;
    else if (d < -dragOffset)
      index += 1;
  } else if (size != 0) {
    // Inverts MoveTo's formula and rounds to the nearest cell. With size 100, margin 200 and x at
    // -130, (200 + 130) / 100 + 0.5 = 3.8 gives index 3, whose target is x = -100.
    Vec3 p = grid->transform().localPosition;
    float f;
    if (horizontal)
      f = posType == PosType::Middle ? (centerV2.x - p.x) / size + 0.5f : 0.5f - p.x / size;
    else
      f = posType == PosType::Middle ? (p.y + centerV2.y) / size + 0.5f : p.y / size + 0.5f;
    index = static_cast<int>(f);
  }
  // The inner max keeps the upper bound at 0 when no child is active, as std::clamp needs low not
  // above high.
  index = std::clamp(index, 0, std::max(0, childCount - 1));
  MoveTo(index);
  UtilsEvent::Excute(OnDragEndEvent, index);
}

void OrvGridCenterOnChildOther::MoveTo(int index) {
  // Recorded even when there is no tween to move the grid. The index is not limited here; callers
  // pass a valid one.
  CurIndex = index;
  OrvTweenPos* tw = tween.get();
  if (!tw) return;
  Vec3 target{};
  bool horizontal = dir == DirType::Horizontal;
  // With size 110 and margin 200, index 2 gives x = -220 + 200 = -20, or y = 220 - 200 = 20 when
  // vertical.
  if (horizontal)
    target = {posType == PosType::Middle ? -size * index + centerV2.x : -size * index, 0, 0};
  else
    target = {0, posType == PosType::Middle ? size * index - centerV2.y : size * index, 0};
  // The callback holds a Ref instead of this, so it does nothing if the component is gone when the
  // tween ends.
  Ref<OrvGridCenterOnChildOther> self(this);
  tw->To(
      target, moveTime,
      [self](OrvTweenBase*) {
        if (auto* s = self.get()) UtilsEvent::Excute(s->OnGridCeneterEvent, s->CurIndex);
      },
      0);
}

void OrvGridCenterOnChildOther::StopMove() {
  if (OrvTweenPos* tw = tween.get()) tw->Stop();
}

void OrvGridCenterOnChildOther::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  clone_refs::Remap(scroll, mapObject);
  clone_refs::Remap(gridLayout, mapObject);
  clone_refs::Remap(tween, mapObject);
  clone_refs::Remap(gridTransform, mapObject);
  clone_refs::Remap(parentTransform, mapObject);
  OnDragEndEvent = nullptr;
  OnGridCeneterEvent = nullptr;
  OnDragEvent = nullptr;
}

void OrvGridCenterOnChildOther::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "moveTime", moveTime);
  ctx.ReadEnum(props, "dir", dir, {"Horizontal", "Vertical"});
  ctx.ReadEnum(props, "posType", posType, {"Middle", "Forward"});
  ctx.ReadEnum(props, "checkIndexType", checkIndexType, {"Default", "DragOffset"});
  ctx.Read(props, "dragOffset", dragOffset);
  ctx.Read(props, "isCanTriggerDrag", isCanTriggerDrag);
}
