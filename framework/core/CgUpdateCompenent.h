// Forwards the per-frame and fixed-step updates to two callbacks.
#pragma once

#include <functional>
#include <string>

#include "platform/Scene.h"

// Lets code without a component class of its own take part in the update loop: Create puts one on
// a new object, and a callback left unset is skipped.
class CgUpdateCompenent : public plat::Component {
  PLAT_COMPONENT(CgUpdateCompenent)
 public:
  std::function<void()> OnUpdate, OnFixedUpdate;
  static CgUpdateCompenent* Create(const std::string& name) {
    return plat::GameObject::Create(name)->AddComponent<CgUpdateCompenent>();
  }

 protected:
  void Update() override {
    if (OnUpdate) OnUpdate();
  }
  void FixedUpdate() override {
    if (OnFixedUpdate) OnFixedUpdate();
  }
};
