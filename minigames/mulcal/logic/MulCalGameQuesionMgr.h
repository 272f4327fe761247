// Question maker of the mixed-arithmetic game: chains of additions and subtractions such as 7-3+2.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "minigames/core/logic/CalGameQustionBaseMgr.h"

class MulCalGameQuesionMgr : public CalGameQustionBaseMgr {
 public:
  MulCalGameQuesionMgr();

  // By difficulty: size range of each term, range of the number of terms, chance of a negative result, and
  // the draw a sign must reach to be a plus.
  std::vector<std::pair<int32_t, int32_t>> numberRandomsDouble;
  std::vector<std::pair<int32_t, int32_t>> countRandomsDouble;
  std::vector<float> hasFuShus;
  std::vector<float> addSubRates;
  std::vector<int32_t> anwserCounts;
  std::pair<int32_t, int32_t> zoneN{0, 0};
  std::pair<int32_t, int32_t> zoneC{0, 0};
  float hasFuShu = 0;
  float addSubRate = 0;

  // One chain made with the current difficulty's limits, as signed terms (their sum is the answer).
  std::vector<int32_t> MakeTerms() const;
  // "7-3+2": the first term with its own sign, then each later term's sign and size.
  static std::string ChainText(const std::vector<int32_t>& terms);

 protected:
  void DoReset() override;
  void addNewQuesion() override;
};
