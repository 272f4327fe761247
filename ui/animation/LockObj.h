// Keeps a scene object at a fixed offset from a target every frame, optionally turned toward it.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class LockObj : public plat::Component {
  PLAT_COMPONENT(LockObj)
 public:
  plat::Ref<plat::GameObject> target;
  plat::Vec3 distance{};
  bool isLocalPosition = true;
  // Turns the object's up direction toward the target (the canvas is flat, so this is a z turn).
  bool isLookAt = false;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
