// Drop target: accepts dragged items of its fill group (or of every kind) while CanFill is set.
#pragma once

#include <any>
#include <functional>

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class DragDropManager;
class OrvDragComponent;

class OrvDropComponent : public plat::Component {
  PLAT_COMPONENT(OrvDropComponent)
 public:
  bool CanFill = true;
  // -1 accepts every kind.
  int FillGroup = -1;
  std::function<void(OrvDragComponent*)> OnFill;
  DragDropManager* manger = nullptr;
  std::any data;
  std::any customObject;

  // Also registers this target with the manager.
  void SetManager(DragDropManager* manager);
  void BeFill(OrvDragComponent* drag);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override { OnFill = nullptr; }
};
