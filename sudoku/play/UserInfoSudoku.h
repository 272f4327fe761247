// The Sudoku player record: the chosen board skin, kept in the preference store.
#pragma once
#include "framework/data/UserInfo.h"

// Index of the cell background sprite set.
enum class SkinSetting { Blue = 0, Yellow = 1, Colors = 2, PoketmonBall = 3 };

class UserInfoSudoku : public UserInfo {
 public:
  static constexpr const char* Save_Path = "user_info_SKIN";

  SkinSetting skin = SkinSetting::Blue;

  // Reads the skin preference (default Blue; a value outside the four skins reads as Blue).
  void InitData() override;
  // Writes the skin preference.
  void Save() override;
};
