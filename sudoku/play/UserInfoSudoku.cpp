#include "sudoku/play/UserInfoSudoku.h"

#include "platform/PlayerPrefs.h"

void UserInfoSudoku::InitData() {
  const int v = plat::PlayerPrefs::GetInt(Save_Path, 0);
  // The value indexes the sprite list of every cell, so it must name one of the sets.
  skin = v >= 0 && v <= static_cast<int>(SkinSetting::PoketmonBall) ? static_cast<SkinSetting>(v) : SkinSetting::Blue;
}

void UserInfoSudoku::Save() { plat::PlayerPrefs::SetInt(Save_Path, static_cast<int>(skin)); }
