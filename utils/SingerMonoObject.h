// Lazy singleton for components: SingerMonoObject<T> lives on a scene object of its own, made on first use.
#pragma once

#include <string>

#include "platform/Scene.h"
#include "utils/TypeName.h"

template <typename T>
class SingerMonoObject : public plat::Component {
 public:
  // The one T; when none exists or the held one was destroyed, a new scene object named after the type is made.
  static T* inst() {
    if (T* t = held().get()) return t;
    plat::GameObject* go = plat::GameObject::Create(TypeDisplayName());
    T* t = go->AddComponent<T>();
    held().Reset(t);
    return t;
  }
  static bool exists() { return held().get() != nullptr; }

  static std::string TypeDisplayName() { return DemangledTypeName<T>(); }

 protected:
  static plat::Ref<T>& held() {
    static plat::Ref<T> r;
    return r;
  }
};
