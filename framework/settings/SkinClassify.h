// Skin and upgrade kinds kept for games built on the framework; this game has no use for them.
#pragma once

class SkinClassify {
 public:
  enum class SkinType : int { None = 0, Theme = 1, Max = 2 };
};

class UpgradeLevelClassify {
 public:
  enum class LevelType : int { Hp = 0, Speed = 1, ProtectorSize = 2, Max = 3 };
};
