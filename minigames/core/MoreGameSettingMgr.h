// The switch, set from the remote parameter table's extension text, that lets the main menu's more-games
// button open the mini-game catalogue.
#pragma once

#include <string>

#include "utils/SingerObject.h"

class MoreGameSettingMgr : public SingerObject<MoreGameSettingMgr> {
 public:
  inline static const std::string Key = "MoreGameSettingKey";
  bool HasGame = true;

  // The stored switch (absent counts as off).
  void Init();
  // The extension text: empty turns the catalogue off; otherwise {"more": 1} turns it on. Always saved.
  void SetData(const std::string& str);
  void Save();
};
