// The authored weight puzzles, loaded from the text resource "lvls_Weight": groups of puzzles by complexity.
#pragma once
#include <string>
#include <vector>

#include "minigames/weight/logic/WeightLvlData.h"
#include "utils/SingerObject.h"

class WeightLvlMgr : public SingerObject<WeightLvlMgr> {
 public:
  static constexpr const char* BaseDataPath = "lvls_Weight";

  // Loads BaseDataPath through the asset manager (so a package file can stand in for the shipped text).
  // Defined with the game's screens: the tools and the logic tests feed the text in through InitFromText.
  void Init();
  // Empty text gives one empty group; otherwise the file's groups (text that does not parse is logged and
  // also gives one empty group).
  void InitFromText(const std::string& text);

  // The group lvl, clamped into the groups there are; nullptr only when there are none.
  WeightLvlData* GetBigLvlDat(int lvl);
  // A uniformly chosen puzzle of the (clamped) group, nullptr when it has none.
  const WeightLvlUnitData* GetLvlDataRandom(int lvl);
  // Puzzle index of the (clamped) group, nullptr when there is no such puzzle.
  const WeightLvlUnitData* GetLvlData(int lvl, int index);

  WeightGameLvls ToRecord() const { return WeightGameLvls{lvls}; }

  std::vector<WeightLvlData> lvls{WeightLvlData{}};
};
