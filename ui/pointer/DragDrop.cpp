/*
 * Moves UI items under the pointer and hands them to drop targets. A drag source answers the
 * begin, drag and end events by moving itself or a copy and asking its manager for a target; the
 * manager walks its list in order of registration and passes the item to the first match through
 * BeFill. CanDrag gates the pointer handlers, and a drop accepted in mid-drag clears it, so the
 * end event that follows is normally silent. Without a manager a source still moves, but its
 * release reports dropped as false.
 */
#include <cmath>

#include "platform/Log.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/pointer/DragDropManager.h"
#include "ui/pointer/OrvDragComponent.h"
#include "ui/pointer/OrvDropComponent.h"
#include "ui/tween/OrvTweenPos.h"
#include "utils/UtilsEvent.h"

PLAT_REGISTER_COMPONENT(OrvDragComponent);
PLAT_REGISTER_COMPONENT(OrvDragCloneComponent);
PLAT_REGISTER_COMPONENT(OrvDropComponent);

using namespace plat;

// ---- DragDropManager ----

void DragDropManager::AddDropper(OrvDropComponent* dropper) {
  // Order of registration matters: where two matching targets are both in range, the one added
  // earlier wins, even if the other is nearer.
  if (dropper) droppers.emplace_back(dropper);
}

// BeFill leaves CanFill alone, so a target goes on accepting until other code clears the flag.
// This sets it again even on targets whose template turned it off.
void DragDropManager::CleanStatus() {
  for (auto& d : droppers)
    if (d) d->CanFill = true;
}

bool DragDropManager::InRange(OrvDragComponent* drag, OrvDropComponent* drop) const {
  Vec3 a = drag->GetPosition();
  Vec3 b = drop->transform().position();
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  // The limit is inclusive and z counts too: with CheckDistance 100, an offset of (60, 80, 0)
  // gives exactly 100 and is in range.
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= static_cast<float>(CheckDistance);
}

OrvDropComponent* DragDropManager::CheckCurrentDropper(OrvDragComponent* drag) {
  if (!drag) return nullptr;
  auto list = droppers;  // OnFill handlers may register or forget targets
  for (auto& r : list) {
    OrvDropComponent* d = r.get();
    if (d && d->CanFill && InRange(drag, d)) return d;
  }
  return nullptr;
}

bool DragDropManager::CheckDropMulti(OrvDragComponent* drag) {
  if (!drag) return false;
  auto list = droppers;
  for (auto& r : list) {
    OrvDropComponent* d = r.get();
    if (!d || !d->CanFill) continue;
    // Only the target's -1 is a wildcard. A target with group 2 takes items of group 2 alone, and
    // an item with group -1 fits only targets with -1.
    if (d->FillGroup != -1 && d->FillGroup != drag->FillGroup) continue;
    if (!InRange(drag, d)) continue;
    // OnFill returns nothing, so a handler can't refuse the item: the drop counts as done once a
    // target is chosen.
    d->BeFill(drag);
    return true;
  }
  return false;
}

// ---- OrvDropComponent ----

void OrvDropComponent::SetManager(DragDropManager* manager) {
  manger = manager;
  if (manager) manager->AddDropper(this);
}

void OrvDropComponent::BeFill(OrvDragComponent* drag) { UtilsEvent::Excute(OnFill, drag); }

// ---- OrvDragComponent ----

Vec3 OrvDragComponent::GetPosition() { return transform().position(); }

void OrvDragComponent::OnBeginDrag(PointerEventData& e) {
  if (!CanDrag) return;
  UtilsEvent::Excute(OnDragStartEvent, e.position);
}

void OrvDragComponent::FollowPointer(const PointerEventData& e) {
  Vec3 world;
  // When the pointer can't be projected onto the item's rectangle, the item keeps its last
  // position.
  if (RectUtil::ScreenPointToWorldPointInRectangle(transform(), e.position, world)) transform().position(world);
}

void OrvDragComponent::AfterMove(const PointerEventData& e) {
  if (IsDragingCheck && manager && manager->CheckDropMulti(this)) {
    // OnFill has already run inside CheckDropMulti, so a CanDrag set there is overwritten here.
    // OnDragEndEvent runs afterwards and may allow dragging again; if it does so while the pointer
    // is still held, the release raises a second end event.
    CanDrag = false;  // stays put until the screen allows dragging again
    UtilsEvent::Excute(OnDragEndEvent, e.position, true);
    return;
  }
  UtilsEvent::Excute(OnDragEvent, e.position);
}

void OrvDragComponent::OnDrag(PointerEventData& e) {
  if (!CanDrag) return;
  FollowPointer(e);
  AfterMove(e);
}

void OrvDragComponent::OnEndDrag(PointerEventData& e) {
  if (!CanDrag) return;
  // Tests the position left by the last drag step; the release point itself is not followed.
  bool dropped = manager ? manager->CheckDropMulti(this) : false;
  UtilsEvent::Excute(OnDragEndEvent, e.position, dropped);
}

// A copy must not call the handlers set on its source, so it starts without callbacks and its user
// sets new ones.
void OrvDragComponent::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  OnDragStartEvent = nullptr;
  OnDragEvent = nullptr;
  OnDragEndEvent = nullptr;
}

// ---- OrvDragCloneComponent ----

Vec3 OrvDragCloneComponent::GetPosition() {
  // The item stays in place while its copy travels, so the drop test has to measure from the copy.
  if (GameObject* c = cloner.get()) return c->transform().position();
  return OrvDragComponent::GetPosition();
}

void OrvDragCloneComponent::OnBeginDrag(PointerEventData& e) {
  if (!CanDrag) return;
  GameObject* parent = clonerParent.get();
  if (!parent) {
    Debug::LogWarning("clonerParent == null");
    parent = gameObject()->parent();
  }
  // A copy left over from an earlier drag goes first, so that replacing cloner doesn't strand it
  // on screen.
  if (GameObject* old = cloner.get()) GameObject::Destroy(old);
  GameObject* copy = GameObject::Instantiate(gameObject(), parent);
  cloner = copy;
  if (copy) {
    copy->transform().position(transform().position());
    if (auto* dc = GetExactComponent<OrvDragCloneComponent>(copy)) {
      // The cast makes Destroy remove just the drag component; the copied object itself has to
      // stay, as it is what the pointer moves.
      if (clonerNoDragCom)
        GameObject::Destroy(static_cast<Component*>(dc));
      else
        dc->cloneSrc = this;
    }
  }
  // Raised after the copy is made and placed, so a handler can already use cloner.
  UtilsEvent::Excute(OnDragStartEvent, e.position);
}

void OrvDragCloneComponent::FollowPointer(const PointerEventData& e) {
  // Takes the screen position directly as the world position, unlike the base class. Without a
  // copy nothing moves, the item included.
  if (GameObject* c = cloner.get()) c->transform().position({e.position.x, e.position.y, 0});
}

// The end of a drag doesn't remove the copy. The OnDragEndEvent handler has to call this or
// ClonerBackAni, or the copy stays until the next drag begins.
void OrvDragCloneComponent::SetCloneNull(bool destroy) {
  if (destroy)
    if (GameObject* c = cloner.get()) GameObject::Destroy(c);
  cloner.Reset();
}

void OrvDragCloneComponent::ClonerBackAni(float sec, std::function<void()> callBack) {
  GameObject* c = cloner.get();
  // With no copy there is nothing to slide and callBack is not called, so callers can't rely on it
  // for clean-up.
  if (!c) return;
  Ref<GameObject> copy(c);
  Ref<OrvDragCloneComponent> self(this);
  // The destination is read once, here: an item that moves during the slide is not followed.
  OrvTweenPos::To(
      c, c->transform().position(), transform().position(), sec,
      [copy, self, callBack](OrvTweenBase*) {
        // Forgets the copy only if it is still the current one; cloner may have been given another
        // since the slide began. callBack then finds cloner cleared, while the sliding copy still
        // exists.
        if (auto* s = self.get())
          if (s->cloner.get() == copy.get()) s->cloner.Reset();
        if (callBack) callBack();
        if (GameObject* g = copy.get()) GameObject::Destroy(g);
      },
      0, SpaceType::World, EaseType::Line);
}

void OrvDragCloneComponent::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  OrvDragComponent::OnCloned(mapObject);
  // The source's travelling copy belongs to the source; keeping it here would let this item move
  // or destroy it.
  cloner.Reset();
  clone_refs::Remap(clonerParent, mapObject);
}

void OrvDragComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "CanDrag", CanDrag);
  ctx.Read(props, "IsDragingCheck", IsDragingCheck);
  ctx.Read(props, "FillGroup", FillGroup);
}

void OrvDragCloneComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvDragComponent::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "clonerParent", clonerParent);
  ctx.Read(props, "clonerNoDragCom", clonerNoDragCom);
}

// The manager is not read from the template, so code still has to call SetManager before the
// target can be found.
void OrvDropComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "CanFill", CanFill);
  ctx.Read(props, "FillGroup", FillGroup);
}
