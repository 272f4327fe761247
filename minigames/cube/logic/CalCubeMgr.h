// Question maker of the cube-counting game: stacks of cubes as rows of column heights, and the count to find.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "minigames/core/logic/CalGameQustionBaseMgr.h"
#include "minigames/cube/logic/V4Int.h"

class CalCubeMgr : public CalGameQustionBaseMgr {
 public:
  CalCubeMgr();

  // Target number of cubes per picture, by difficulty.
  std::vector<std::pair<int32_t, int32_t>> countZones;
  // By difficulty: x lowest height of the first column, y highest height and most columns per row, w most rows.
  std::vector<V4Int> lrs;
  // Answer buttons in the single-player modes and in the two-player mode, by difficulty.
  std::vector<int32_t> anwserCounts;
  std::vector<int32_t> anwserCounts2;
  std::pair<int32_t, int32_t> cZone{0, 0};
  V4Int lr;

  // One picture made with the current difficulty's limits: rows of column heights (a row may end in a 0).
  std::vector<std::vector<int32_t>> MakePicture();

 protected:
  void DoReset() override;
  void addNewQuesion() override;
};
