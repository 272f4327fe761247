/*
 * Forwards the UI events of one object to plain callbacks. Pointer and drag events run the
 * callback first and then go through Pass with the matching handler interface; the two selection
 * events stop at the callback.
 */
#include "ui/pointer/UIEventTriggerListener.h"

#include "platform/ui/Template.h"
#include "utils/UtilsEvent.h"

PLAT_REGISTER_COMPONENT(UIEventTriggerListener);

using namespace plat;

// Finds the object's listener or adds one, so repeated calls share it. Each callback is a single
// slot: assigning one replaces the handler set by an earlier caller.
UIEventTriggerListener* UIEventTriggerListener::Get(GameObject* go) {
  if (!go) return nullptr;
  if (auto* l = go->GetComponent<UIEventTriggerListener>()) return l;
  return go->AddComponent<UIEventTriggerListener>();
}

void UIEventTriggerListener::OnPointerClick(PointerEventData& e) {
  UtilsEvent::Excute(onClick, gameObject());
  // The same event object is handed on, so whatever one handler changes in it is seen by the next.
  Pass<IPointerClickHandler>([&](IPointerClickHandler* h) { h->OnPointerClick(e); });
}
void UIEventTriggerListener::OnPointerDown(PointerEventData& e) {
  UtilsEvent::Excute(onDown, gameObject());
  Pass<IPointerDownHandler>([&](IPointerDownHandler* h) { h->OnPointerDown(e); });
}
void UIEventTriggerListener::OnPointerEnter(PointerEventData& e) {
  UtilsEvent::Excute(onEnter, gameObject());
  Pass<IPointerEnterHandler>([&](IPointerEnterHandler* h) { h->OnPointerEnter(e); });
}
void UIEventTriggerListener::OnPointerExit(PointerEventData& e) {
  UtilsEvent::Excute(onExit, gameObject());
  Pass<IPointerExitHandler>([&](IPointerExitHandler* h) { h->OnPointerExit(e); });
}
void UIEventTriggerListener::OnPointerUp(PointerEventData& e) {
  UtilsEvent::Excute(onUp, gameObject());
  Pass<IPointerUpHandler>([&](IPointerUpHandler* h) { h->OnPointerUp(e); });
}
void UIEventTriggerListener::OnSelect() { UtilsEvent::Excute(onSelect, gameObject()); }
void UIEventTriggerListener::OnUpdateSelected() { UtilsEvent::Excute(onUpdateSelect, gameObject()); }
void UIEventTriggerListener::OnBeginDrag(PointerEventData& e) {
  UtilsEvent::Excute(onDragStart, gameObject());
  Pass<IBeginDragHandler>([&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
}
void UIEventTriggerListener::OnDrag(PointerEventData& e) {
  // Handlers get the movement carried by the event, not the pointer position; a handler that needs
  // the position has to track it itself.
  UtilsEvent::Excute(onDrag, gameObject(), e.delta);
  Pass<IDragHandler>([&](IDragHandler* h) { h->OnDrag(e); });
}
void UIEventTriggerListener::OnEndDrag(PointerEventData& e) {
  UtilsEvent::Excute(onDragEnd, gameObject(), e.delta);
  Pass<IEndDragHandler>([&](IEndDragHandler* h) { h->OnEndDrag(e); });
}

// Handlers set on the source would otherwise be called with the copy's events, so the copy starts
// with none.
void UIEventTriggerListener::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  onClick = onDown = onEnter = onExit = onUp = onSelect = onUpdateSelect = onDragStart = nullptr;
  onDrag = onDragEnd = nullptr;
}

// Only the pass-on switch comes from the template; callbacks have to be set in code.
void UIEventTriggerListener::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "isPassEvent", isPassEvent);
}
