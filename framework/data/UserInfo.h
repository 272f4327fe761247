// Base of the player record.
#pragma once

#include <string>

class UserInfo {
 public:
  std::string database_id = "1";
  virtual ~UserInfo() = default;
  void Init() { InitData(); }
  virtual void InitData() {}
  virtual void Save() {}
};
