// Type-tested conversion: an object viewed as another kind, or absent when it is not of that kind.
#pragma once

#include <any>
#include <memory>

class UtilsObjectTransform {
 public:
  template <typename T1, typename T2>
  static T2* TransformObj(T1* obj) {
    return obj ? dynamic_cast<T2*>(obj) : nullptr;
  }
  template <typename T1, typename T2>
  static std::shared_ptr<T2> TransformObj(const std::shared_ptr<T1>& obj) {
    return std::dynamic_pointer_cast<T2>(obj);
  }
  // A free data value (std::any) as T2; T2{} when it is empty or holds another type.
  template <typename T1, typename T2>
  static T2 TransformObj(const std::any& obj) {
    if (const T2* v = std::any_cast<T2>(&obj)) return *v;
    return T2{};
  }
};
