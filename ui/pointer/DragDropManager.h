// Drop targets of a screen and the drop test for a dragged item: the first registered target that accepts its
// kind within CheckDistance receives it.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "utils/SingerObject.h"

class OrvDragComponent;
class OrvDropComponent;

class DragDropManager : public SingerObject<DragDropManager> {
 public:
  DragDropManager() = default;
  // Greatest distance between a dragged item and a drop target, in UI world units.
  int CheckDistance = 100;
  std::vector<plat::Ref<OrvDropComponent>> droppers;

  void AddDropper(OrvDropComponent* dropper);
  template <typename List>
  void AddDropper(const List& list) {
    for (const auto& d : list) AddDropper(ToPtr(d));
  }
  void CleanAllDrops() { droppers.clear(); }
  // Every target accepts again.
  void CleanStatus();
  // The first accepting target in range, whatever its kind; calls nothing.
  OrvDropComponent* CheckCurrentDropper(OrvDragComponent* drag);
  // Hands the item to the first target that accepts its kind in range (its OnFill runs); false when none does.
  bool CheckDropMulti(OrvDragComponent* drag);

 private:
  template <typename T>
  static OrvDropComponent* ToPtr(T* p) {
    return p;
  }
  template <typename T>
  static OrvDropComponent* ToPtr(const plat::Ref<T>& r) {
    return r.get();
  }
  bool InRange(OrvDragComponent* drag, OrvDropComponent* drop) const;
};
