// Questions of the find-the-pattern game: a number sequence with one term hidden, four answers to choose from.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "minigames/core/logic/CalGameQustionBaseMgr.h"

// The sequence types each difficulty draws from; every list keeps the same order, so a value of one is the
// same kind of sequence in all four.
enum class VeryEasyFindType : int32_t { Add, Sub, Max };
enum class EasyFindType : int32_t { Add, Sub, Mul, Div, AddAdd, SubSub, Max };
enum class NormalFindType : int32_t { Add, Sub, Mul, Div, AddAdd, SubSub, Pow, PowDown, Max };
enum class HardFindType : int32_t { Add, Sub, Mul, Div, AddAdd, SubSub, Pow, PowDown, Max };

// Lowest and highest value of a parameter, both included.
using FindZone = std::pair<int, int>;

// The parameters of one difficulty (the columns of the range table).
struct FindZones {
  FindZone aStart{}, addUnit{}, subUnit{}, aCount{};
  FindZone mStart{}, mUnit{}, mCount{};
  FindZone aaStart{}, aaUnit{}, aaUnitStart{}, aaCount{};
  FindZone pStart{}, pUnit{}, pUnitStart{}, pUnitNextSpace{}, pCount{};
};

class FindQuesionMgr : public CalGameQustionBaseMgr {
 public:
  FindQuesionMgr() = default;

  // Chance of negative numbers by difficulty; kept for the table's sake, no sequence uses it.
  std::vector<float> hasFuShus{0, 0, 0.3f, 0.5f};
  float hasFuShu = 0;

  static const std::vector<float> eTypeRates;
  static const std::vector<float> nTypeRates;
  static const std::vector<float> hTypeRates;

  static constexpr FindZone veaStart{1, 6}, veaUnit{1, 3}, veaCount{5, 6};
  static constexpr FindZone eaStart{1, 8}, eaUnit{3, 8}, eaCount{4, 5};
  static constexpr FindZone naStart{8, 15}, naUnit{6, 12}, naCount{4, 5};
  static constexpr FindZone haStart{12, 20}, haUnit{8, 16}, haCount{4, 5};
  static constexpr FindZone emStart{1, 4}, emUnit{2, 3}, emCount{5, 6};
  static constexpr FindZone nmStart{4, 8}, nmUnit{3, 7}, nmCount{5, 5};
  static constexpr FindZone hmStart{7, 11}, hmUnit{5, 12}, hmCount{5, 5};
  static constexpr FindZone eaaStart{0, 5}, eaaUnit{1, 5}, eaaUnitStart{1, 5}, eaaCount{4, 6};
  static constexpr FindZone naaStart{3, 8}, naaUnit{3, 8}, naaUnitStart{3, 7}, naaCount{5, 6};
  static constexpr FindZone haaStart{7, 12}, haaUnit{6, 11}, haaUnitStart{6, 11}, haaCount{5, 6};
  static constexpr FindZone npStart{0, 0}, npUnit{2, 2}, npUnitStart{1, 5}, npUnitNextSpace{1, 3}, npCount{5, 6};
  static constexpr FindZone hpStart{0, 8}, hpUnit{2, 3}, hpUnitStart{1, 4}, hpUnitNextSpace{1, 4}, hpCount{5, 6};

  // The parameter ranges of a difficulty (VeryEasy..Hard; anything above plays as Hard).
  static FindZones ZonesOf(CalGameHardType hard);

  // A float r from 0 to typeRates[max - 1] (both included); the first i < max with r < typeRates[i], else
  // max - 1.
  static int getType(const std::vector<float>& typeRates, int max);
  // The type for a difficulty: the shared order of NormalFindType.
  static NormalFindType ChooseType(CalGameHardType hard);
  // The terms of one sequence of the given type with parameters drawn from the difficulty's ranges.
  static std::vector<int> MakeSequence(NormalFindType type, CalGameHardType hard);
  // The terms joined by ",", the hidden one written "(  )".
  static std::string QuestionText(const std::vector<int>& terms, int hidden);
  static const char* TypeName(NormalFindType type);

 protected:
  void DoReset() override;
  void addNewQuesion() override;
  // Hides one term at random and fills the record's text, payload and answers from it.
  void setGd(CalGameData& data, NormalFindType type, const std::vector<int>& terms);
};
