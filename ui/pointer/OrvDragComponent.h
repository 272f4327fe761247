// Drag source: follows the pointer and asks its manager whether it was released over a matching drop target.
#pragma once

#include <any>
#include <functional>

#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Template.h"

class DragDropManager;

class OrvDragComponent : public plat::Component,
                         public plat::IBeginDragHandler,
                         public plat::IDragHandler,
                         public plat::IEndDragHandler {
  PLAT_COMPONENT(OrvDragComponent)
 public:
  bool CanDrag = true;
  // Test for a drop on every drag step, not only at the end.
  bool IsDragingCheck = false;
  // The kind of item; drop targets may accept one kind only.
  int FillGroup = 0;
  std::function<void(plat::Vec2)> OnDragStartEvent;
  std::function<void(plat::Vec2)> OnDragEvent;
  std::function<void(plat::Vec2, bool dropped)> OnDragEndEvent;
  DragDropManager* manager = nullptr;
  std::any data;

  void SetManager(DragDropManager* m) { manager = m; }
  // World position used for drop tests.
  virtual plat::Vec3 GetPosition();

  void OnBeginDrag(plat::PointerEventData& e) override;
  void OnDrag(plat::PointerEventData& e) override;
  void OnEndDrag(plat::PointerEventData& e) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  // Moves what is dragged to the pointer.
  virtual void FollowPointer(const plat::PointerEventData& e);
  // After the move: the drop test while dragging, or the drag-step callback.
  void AfterMove(const plat::PointerEventData& e);
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};

// Drags a copy of the item, leaving the item itself in place.
class OrvDragCloneComponent : public OrvDragComponent {
  PLAT_COMPONENT(OrvDragCloneComponent)
 public:
  // Where copies are made; the item's own parent when not set.
  plat::Ref<plat::GameObject> clonerParent;
  // The copy carries no drag component.
  bool clonerNoDragCom = true;
  // On a copy: the item it was copied from.
  plat::Ref<OrvDragCloneComponent> cloneSrc;
  // The current copy.
  plat::Ref<plat::GameObject> cloner;

  void SetClonerParent(plat::GameObject* parent) { clonerParent = parent; }
  plat::Vec3 GetPosition() override;
  // Destroys the copy when asked; forgets it in any case.
  void SetCloneNull(bool destroy);
  // Slides the copy back onto the item over sec seconds, then calls callBack and destroys the copy.
  void ClonerBackAni(float sec, std::function<void()> callBack = nullptr);

  void OnBeginDrag(plat::PointerEventData& e) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void FollowPointer(const plat::PointerEventData& e) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
