// Weight comparison questions: an authored puzzle of the group the difficulty draws from, its items as the
// answers in the order they appear, and each balance mirrored at random.
#pragma once
#include <vector>

#include "minigames/core/logic/CalGameQustionBaseMgr.h"
#include "minigames/weight/logic/WeightLvlData.h"

class WeightQuesionMgr : public CalGameQustionBaseMgr {
 public:
  // Group choice per difficulty: rates compared as rising thresholds, see getType.
  static inline const std::vector<float> veTypeRate{0.8f, 0.2f};
  static inline const std::vector<float> eTypeRate{0.1f, 0.7f, 0.2f};
  static inline const std::vector<float> nTypeRate{0.2f, 0.7f, 0.1f};
  static inline const std::vector<float> hTypeRate{0.3f, 0.7f};
  enum class VeryEasyWeightType { One = 0, Two = 1, Max = 2 };
  enum class EasyWeightType { One = 0, Two = 1, Three = 2, Max = 3 };
  enum class NormalWeightType { One = 3, Two = 4, Three = 5, Max = 6 };
  enum class HardWeightType { One = 4, Two = 5, Max = 6 };

  // Loads the puzzles (each time a weight game is created, so an edited file is picked up).
  void Init();

  // A float r from 0 to typeRates[max - start - 1]; start + the first i with r < typeRates[i], else
  // start + max - 1 (which the group lookup clamps to the last group).
  static int getType(const std::vector<float>& typeRates, int max, int start);
  // The group a question of this difficulty comes from (difficulties above Hard play as Hard).
  static int GroupFor(CalGameHardType hard);

  // The balances of a question as shown (after mirroring), from its ext.
  static std::vector<BalanceData> BalancesOf(const CalGameData& q);

 protected:
  void addNewQuesion() override;
};
