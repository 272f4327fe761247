// Lazy singleton for plain objects (managers, catalogues, solvers). Needs nothing from the scene; the
// component kind is SingerMonoObject in utils/SingerMonoObject.h.
#pragma once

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
