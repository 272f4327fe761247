// Lazy singletons: SingerObject<T> for plain objects, SingerMonoObject<T> for components on objects of their own.
#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

#include "platform/Scene.h"

template <typename T>
class SingerObject {
 public:
  static T& inst() {
    static T* instance = new T();  // lives for the process, as every manager does
    return *instance;
  }

 protected:
  SingerObject() = default;
};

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

  static std::string TypeDisplayName() {
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string n = (status == 0 && d) ? d : typeid(T).name();
    std::free(d);
    return n;
  }

 protected:
  static plat::Ref<T>& held() {
    static plat::Ref<T> r;
    return r;
  }
};
