// An object that writes itself as JSON text and reads itself back from a JSON node.
#pragma once
#include <string>

#include "framework/data/JsonData.h"

class CgJson {
 public:
  virtual ~CgJson() = default;
  virtual std::string ToJson() const = 0;
  virtual void LoadFromJson(const JsonData& node) = 0;
};
