// The readable (demangled) name of a type, used as a key and as the name of a singleton's scene object.
#pragma once

#include <cstdlib>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

template <typename T>
std::string DemangledTypeName() {
  int status = 0;
  char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string n = (status == 0 && d) ? d : typeid(T).name();
  std::free(d);
  return n;
}
