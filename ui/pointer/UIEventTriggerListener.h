// Pointer-event listener: turns the event system's calls on its object into plain callbacks.
#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Template.h"

// Receives the event system's calls through one handler interface per event kind and offers a
// plain callback field for each, so other code can react without writing a component of its own.
// Get is the way to obtain the listener for an object. When isPassEvent is set, Pass lets a
// handler send the same event on to the objects above this one.
class UIEventTriggerListener : public plat::Component,
                               public plat::IPointerClickHandler,
                               public plat::IPointerDownHandler,
                               public plat::IPointerEnterHandler,
                               public plat::IPointerExitHandler,
                               public plat::IPointerUpHandler,
                               public plat::ISelectHandler,
                               public plat::IUpdateSelectedHandler,
                               public plat::IBeginDragHandler,
                               public plat::IDragHandler,
                               public plat::IEndDragHandler {
  PLAT_COMPONENT(UIEventTriggerListener)
 public:
  using ObjFn = std::function<void(plat::GameObject*)>;
  using ObjDeltaFn = std::function<void(plat::GameObject*, plat::Vec2 delta)>;
  // These callbacks receive only the object, so a drag's start, unlike its later stages, comes
  // without a movement value.
  ObjFn onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDragStart;
  ObjDeltaFn onDrag, onDragEnd;
  // Also hand each event on to the first handler above this object (a scroll view around a button).
  bool isPassEvent = false;

  // The listener on go, added when missing; nullptr for no object.
  static UIEventTriggerListener* Get(plat::GameObject* go);

  void OnPointerClick(plat::PointerEventData& e) override;
  void OnPointerDown(plat::PointerEventData& e) override;
  void OnPointerEnter(plat::PointerEventData& e) override;
  void OnPointerExit(plat::PointerEventData& e) override;
  void OnPointerUp(plat::PointerEventData& e) override;
  void OnSelect() override;
  void OnUpdateSelected() override;
  void OnBeginDrag(plat::PointerEventData& e) override;
  void OnDrag(plat::PointerEventData& e) override;
  void OnEndDrag(plat::PointerEventData& e) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  // H is the handler interface to look for further up, and call is what to invoke on the handler
  // found.
  template <typename H, typename F>
  void Pass(F&& call) {
    // The search starts at the parent because this component implements the handler interfaces
    // itself: starting at its own object would find it again and repeat the call without end. A
    // root object has no parent and passes nothing on.
    if (isPassEvent && gameObject()->parent())
      plat::ExecuteEvents::ExecuteHierarchy<H>(gameObject()->parent(), std::forward<F>(call));
  }
};
