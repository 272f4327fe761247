/*
 * Turns the frame's pointer input into handler calls on UI objects. Process keeps one
 * PointerEventData per pointer id, hit-tests every pointer event, and hands that record with the
 * object hit to the hover, press, drag and release steps, which pass state to each other through
 * its fields. A press chooses the press and drag targets, movement may turn it into a drag, and
 * release delivers the closing events and clears the targets. The selection is shared by all
 * pointers.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"

namespace plat {

EventSystem& EventSystem::inst() {
  static EventSystem e;
  return e;
}

// Drops the state silently: no exit, up or deselect call is sent.
void EventSystem::Reset() {
  pointers_.clear();
  selected_ = nullptr;
}

// The result points into the map, whose entries do not move when others are added; it is valid
// until Reset.
const PointerEventData* EventSystem::Pointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
  auto* p = Pointer(id);
  return p && p->pointerEnter;
}

// Each call runs Collect, and thus a layout, so the hits match the current state of the tree.
std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 pos) {
  std::vector<RaycastResult> out;
  const auto& items = UICanvasRuntime::Collect();
  // Items are listed bottom first, so walking backwards gives the topmost hit first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const CanvasItem& ci = *it;
    if (!ci.graphic || !ci.blocksRaycasts) continue;
    Graphic* g = ci.graphic;
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (ci.clipped && !ci.clip.Contains(pos)) continue;
    // A transform without an inverse, such as one with zero scale, cannot map the point back and
    // is never hit.
    if (!ci.toWorld.Invertible()) continue;
    Vec2 local = ci.toWorld.Inverse().Apply(pos);
    if (!g->HitLocal(local, ci.local)) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.worldPosition = {pos.x, pos.y, 0};
    out.push_back(r);
  }
  return out;
}

GameObject* EventSystem::Raycast(Vec2 pos) {
  auto all = RaycastAll(pos);
  return all.empty() ? nullptr : all.front().gameObject.get();
}

void EventSystem::SetSelectedGameObject(GameObject* g) {
  if (selected_.get() == g) return;
  GameObject* old = selected_.get();
  // Stored before the callbacks, so handlers already see the new selection, and selecting the same
  // object again from one returns early.
  selected_ = g;
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler* h) { h->OnDeselect(); });
  if (g) ExecuteEvents::Execute<ISelectHandler>(g, [](ISelectHandler* h) { h->OnSelect(); });
}

// Either object may itself be the result: for a panel and a button inside it, that is the panel. A
// null argument gives nullptr.
static GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

// Exits go from the old object upwards, then enters from the new one upwards, both stopping at the
// common ancestor. Moving between two buttons in one panel calls exit on the first and enter on
// the second, and the panel hears nothing.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
  if (!newEnter || !d.pointerEnter) {
    // Reached when the pointer leaves everything, or had no live object before. Everything still
    // listed gets its exit; the loop runs on a copy because handlers could change the list.
    auto hovered = d.hovered;
    for (auto& h : hovered)
      ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler* x) { x->OnPointerExit(d); });
    d.hovered.clear();
    if (!newEnter) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter.get() == newEnter) return;
  GameObject* common = CommonRoot(d.pointerEnter.get(), newEnter);
  for (GameObject* g = d.pointerEnter.get(); g && g != common; g = g->parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler* x) { x->OnPointerExit(d); });
    // Also drops refs to objects destroyed meanwhile.
    d.hovered.erase(std::remove_if(d.hovered.begin(), d.hovered.end(),
                                   [g](const Ref<GameObject>& r) { return r.get() == g || !r; }),
                    d.hovered.end());
  }
  d.pointerEnter = newEnter;
  for (GameObject* g = newEnter; g && g != common; g = g->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler* x) { x->OnPointerEnter(d); });
    d.hovered.push_back(g);
  }
}

// Starts a new press; hit may be null, which clears the selection and leaves no press or drag
// target.
void EventSystem::Press(PointerEventData& d, GameObject* hit) {
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  d.used = false;

  // Selection follows presses: the pressed object that handles select, or nothing.
  SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(hit));

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
  // An object that handles only click still has to become the press target, or Release would find
  // nothing to click.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  float now = Time::unscaledTime();
  // Counts quick presses on one object, timed from press to press. Presses at 1.0 and 1.2 s give
  // 2; another at 1.6 s starts again at 1. lastPress is used because Release clears pointerPress.
  if (pressed && pressed == d.lastPress.get() && now - d.clickTime < 0.3f)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = hit;
  d.lastPress = pressed;
  // Looked up separately from the press target, so a button can take the press while a parent
  // takes the drag.
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  if (d.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.get(), [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerEventData& d) {
  GameObject* dragObj = d.pointerDrag.get();
  if (!dragObj) return;
  if (!d.dragging) {
    Vec2 moved = d.position - d.pressPosition;
    // With a threshold of 10, a move of (6, 8) has length 10 and starts the drag. Handlers can
    // clear useDragThreshold to start at once.
    if (d.useDragThreshold && Length(moved) < dragThreshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(dragObj, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
    d.dragging = true;
  }
  // When another object takes over the drag, the pressed one gets its up call now and loses the
  // click. If one object is both targets, the press stays as it is.
  if (d.pointerPress.get() != dragObj) {
    if (GameObject* p = d.pointerPress.get())
      ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  // Read again, because the handlers called above may have destroyed the target.
  if (GameObject* g = d.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(g, [&](IDragHandler* h) { h->OnDrag(d); });
}

// The order is up, click, drop, end drag. Press fields are cleared before OnEndDrag, while
// dragging and pointerDrag stay set until it returns.
void EventSystem::Release(PointerEventData& d, GameObject* hit) {
  if (GameObject* p = d.pointerPress.get())
    ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  GameObject* pressed = d.pointerPress.get();
  // The click needs the first click handler above the release point to be the press target itself.
  if (pressed && pressed == clickHandler && d.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
  if (d.pointerDrag && d.dragging)
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler* h) { h->OnDrop(d); });
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  if (GameObject* g = d.pointerDrag.get(); g && d.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(g, [&](IEndDragHandler* h) { h->OnEndDrag(d); });
  d.pointerDrag = nullptr;
  d.dragging = false;
}

void EventSystem::Process() {
  if (enabled) {
    for (const InputEvent& e : Input::FrameEvents()) {
      using T = InputEvent::Type;
      if (e.type != T::PointerDown && e.type != T::PointerMove && e.type != T::PointerUp && e.type != T::Wheel)
        continue;
      // Must be checked before the next line, which inserts a missing entry. A new pointer has no
      // earlier position, so its delta is zero.
      bool isNew = pointers_.find(e.pointerId) == pointers_.end();
      PointerEventData& d = pointers_[e.pointerId];
      d.pointerId = e.pointerId;
      d.button = e.pointerId == -2   ? PointerEventData::InputButton::Right
                 : e.pointerId == -3 ? PointerEventData::InputButton::Middle
                                     : PointerEventData::InputButton::Left;
      Vec2 pos = Screen::PixelToCanvas(e.pos);
      d.delta = isNew ? Vec2{} : pos - d.position;
      d.position = pos;
      // Repeated for every event, since handlers of an earlier one may have changed the UI.
      auto hits = RaycastAll(pos);
      GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.get();
      d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
      switch (e.type) {
        case T::PointerDown:
          HandleEnterExit(d, hit);
          Press(d, hit);
          break;
        case T::PointerMove:
          HandleEnterExit(d, hit);
          if (d.pointerPress || d.pointerDrag || d.rawPointerPress) Drag(d);
          break;
        case T::PointerUp:
          // Movement arriving with the release is handled as a drag first, so it can still pass
          // the threshold and cancel a button's click inside a scroll view.
          if (d.delta.x != 0 || d.delta.y != 0) Drag(d);
          Release(d, hit);
          // A finger leaves the screen with the release; a mouse stays where it is.
          HandleEnterExit(d, e.pointerId >= 0 ? nullptr : hit);
          break;
        case T::Wheel:
          d.scrollDelta = e.wheel;
          ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler* h) { h->OnScroll(d); });
          // Cleared so that later events of this pointer do not carry an old scroll amount.
          d.scrollDelta = {};
          break;
        default: break;
      }
    }
  }
  // Outside the enabled check: the selected object is updated even while pointer events are
  // switched off.
  if (GameObject* s = selected_.get())
    ExecuteEvents::Execute<IUpdateSelectedHandler>(s, [](IUpdateSelectedHandler* h) { h->OnUpdateSelected(); });
}

}  // namespace plat
