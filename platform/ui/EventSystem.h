// Pointer events: the handler interfaces components implement, the data each call receives, and the event
// system that hit-tests the canvas (topmost raycast target first, inside clip masks, skipping subtrees whose
// canvas group blocks no raycasts) and delivers enter, exit, down, up, click, begin drag, drag, end drag, drop
// and scroll.
//
// A handler is found by walking up from the object hit to the first object with an active, enabled component
// implementing the interface; every such component on that object is called. Press goes to the first object
// handling down (or else click); click is sent on release over the same object while the press was not turned
// into a drag; a drag starts once the pointer moves dragThreshold units from the press position and then
// belongs to the first object handling drag (a button inside a scroll view gives the drag to the scroll view).
#pragma once

#include <map>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/UITypes.h"

namespace plat {

struct RaycastResult {
  Ref<GameObject> gameObject;
  Vec3 worldPosition{};
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vec2 position{};       // canvas units
  Vec2 delta{};          // since the previous event of this pointer
  Vec2 pressPosition{};  // where the current press began
  Vec2 scrollDelta{};
  Ref<GameObject> pointerEnter;     // object under the pointer that received enter
  Ref<GameObject> pointerPress;     // object that received down (or handles click)
  Ref<GameObject> rawPointerPress;  // object hit at the press, handler or not
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // object handling drag for this press
  RaycastResult pointerCurrentRaycast, pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  bool used = false;
  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& e) = 0;
};
// Selection: the object pressed last (that handles select) is the selected one until another is pressed.
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect() = 0;
};
// Called every frame on the selected object (text input reads keys here).
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnUpdateSelected() = 0;
};

class ExecuteEvents {
 public:
  // Calls call(handler) for every active, enabled component of g implementing H; true when there was one.
  template <typename H, typename F>
  static bool Execute(GameObject* g, F&& call) {
    if (!g || g->IsDestroyed()) return false;
    bool any = false;
    auto comps = g->components();  // handlers may add components
    for (auto& c : comps) {
      if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<H*>(c.get())) {
        call(h);
        any = true;
      }
    }
    return any;
  }
  template <typename H>
  static bool CanHandle(const GameObject* g) {
    if (!g || g->IsDestroyed()) return false;
    for (auto& c : g->components())
      if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
  }
  // First object from g upwards that handles H.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* g) {
    for (; g; g = g->parent())
      if (CanHandle<H>(g)) return g;
    return nullptr;
  }
  // Executes on the first handler from g upwards; returns that object.
  template <typename H, typename F>
  static GameObject* ExecuteHierarchy(GameObject* g, F&& call) {
    GameObject* h = GetEventHandler<H>(g);
    if (h) Execute<H>(h, call);
    return h;
  }
};

class EventSystem {
 public:
  static EventSystem& inst();
  // Forgets pointer states and the selection (tests; after Engine::Reset).
  void Reset();
  // Dispatches the pointer events of this frame (Input::FrameEvents) and the update-selected call.
  void Process();
  // Every raycast target under a canvas point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vec2 canvasPos);
  // The topmost raycast target's object, or nullptr.
  GameObject* Raycast(Vec2 canvasPos);
  bool IsPointerOverGameObject(int pointerId = -1) const;
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* g);
  // The state of a pointer (nullptr when it never reported).
  const PointerEventData* Pointer(int pointerId) const;

  float dragThreshold = 10;  // canvas units
  bool enabled = true;

 private:
  EventSystem() = default;
  void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
  void Press(PointerEventData& d, GameObject* hit);
  void Drag(PointerEventData& d);
  void Release(PointerEventData& d, GameObject* hit);
  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
};

}  // namespace plat
