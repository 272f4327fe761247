// Lazy singleton of a plain object: one T per T, created on first use with T's parameterless constructor.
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
