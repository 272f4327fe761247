/*
 * Builds number sequences, hides one term and offers answers for it. A question starts with a type
 * drawn by weight for the difficulty; MakeSequence then draws the parameters from that
 * difficulty's ranges, and setGd picks the gap and fills the record. ChooseType and ZonesOf must
 * agree, because a type without ranges gets zeros for its parameters.
 */
#include "minigames/find/logic/FindQuesionMgr.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "utils/ObjectPoolManager.h"

// Running totals, not separate chances: a type's share is its step up from the entry before,
// divided by the last entry in use. Add and Sub get 0.2 / 0.8, or 25% each, and the other four
// 12.5% each.
const std::vector<float> FindQuesionMgr::eTypeRates{0.2f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
// With eight types only the first eight entries count, so each type has a share of 0.1 / 0.8, or
// 12.5%.
const std::vector<float> FindQuesionMgr::nTypeRates{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                                    0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f};
// Copied when the program starts, so this definition has to stay below that of nTypeRates.
const std::vector<float> FindQuesionMgr::hTypeRates = FindQuesionMgr::nTypeRates;

namespace {

// Adds 1 because the integer Range leaves out its upper end, while a zone includes both. A zone
// left at {0, 0} gives 0.
int Draw(FindZone z) { return plat::Random::Range(z.first, z.second + 1); }

}  // namespace

// Ranges not named for a difficulty stay {0, 0}. VeryEasy therefore supports only Add and Sub, and
// Easy has nothing for Pow and PowDown.
FindZones FindQuesionMgr::ZonesOf(CalGameHardType hard) {
  switch (hard) {
    case CalGameHardType::VeryEasy:
      return {.aStart = veaStart, .addUnit = veaUnit, .subUnit = veaUnit, .aCount = veaCount};
    case CalGameHardType::Easy:
      return {.aStart = eaStart,
              .addUnit = eaUnit,
              .subUnit = eaUnit,
              .aCount = eaCount,
              .mStart = emStart,
              .mUnit = emUnit,
              .mCount = emCount,
              .aaStart = eaaStart,
              .aaUnit = eaaUnit,
              .aaUnitStart = eaaUnitStart,
              .aaCount = eaaCount};
    case CalGameHardType::Normal:
      // The ascending type steps by the step-growth range; only the descending one uses naUnit / haUnit.
      return {.aStart = naStart,
              .addUnit = naaUnit,
              .subUnit = naUnit,
              .aCount = naCount,
              .mStart = nmStart,
              .mUnit = nmUnit,
              .mCount = nmCount,
              .aaStart = naaStart,
              .aaUnit = naaUnit,
              .aaUnitStart = naaUnitStart,
              .aaCount = naaCount,
              .pStart = npStart,
              .pUnit = npUnit,
              .pUnitStart = npUnitStart,
              .pUnitNextSpace = npUnitNextSpace,
              .pCount = npCount};
    // Hard and anything above it share these ranges.
    default:
      return {.aStart = haStart,
              .addUnit = haaUnit,
              .subUnit = haUnit,
              .aCount = haCount,
              .mStart = hmStart,
              .mUnit = hmUnit,
              .mCount = hmCount,
              .aaStart = haaStart,
              .aaUnit = haaUnit,
              .aaUnitStart = haaUnitStart,
              .aaCount = haaCount,
              .pStart = hpStart,
              .pUnit = hpUnit,
              .pUnitStart = hpUnitStart,
              .pUnitNextSpace = hpUnitNextSpace,
              .pCount = hpCount};
  }
}

// For the six easy types r lies in 0..0.8; r = 0.45 passes 0.2 and 0.4 and stops at 0.5, index 2,
// which is Mul. An r equal to the top total matches no entry and falls through to the last type.
int FindQuesionMgr::getType(const std::vector<float>& typeRates, int max) {
  if (max <= 0 || typeRates.empty()) return 0;
  const int top = std::min<int>(max, static_cast<int>(typeRates.size()));
  const float r = plat::Random::Range(0.0f, typeRates[static_cast<size_t>(top - 1)]);
  for (int i = 0; i < top; ++i)
    if (r < typeRates[static_cast<size_t>(i)]) return i;
  return max - 1;
}

NormalFindType FindQuesionMgr::ChooseType(CalGameHardType hard) {
  switch (hard) {
    // The upper end is left out, so this gives Add or Sub with equal chance.
    case CalGameHardType::VeryEasy: return static_cast<NormalFindType>(plat::Random::Range(0, 2));
    case CalGameHardType::Easy:
      return static_cast<NormalFindType>(getType(eTypeRates, static_cast<int>(EasyFindType::Max)));
    case CalGameHardType::Normal:
      return static_cast<NormalFindType>(getType(nTypeRates, static_cast<int>(NormalFindType::Max)));
    default: return static_cast<NormalFindType>(getType(hTypeRates, static_cast<int>(HardFindType::Max)));
  }
}

// Each pair of types shares its draws and differs only in direction. A new type needs a case here,
// a place in the enums and rate tables, and a name in TypeName.
std::vector<int> FindQuesionMgr::MakeSequence(NormalFindType type, CalGameHardType hard) {
  const FindZones z = ZonesOf(hard);
  std::vector<int> terms;
  switch (type) {
    case NormalFindType::Add:
    case NormalFindType::Sub: {
      const bool up = type == NormalFindType::Add;
      const int s = Draw(z.aStart);
      const int d = Draw(up ? z.addUnit : z.subUnit);
      const int n = Draw(z.aCount);
      // s is the smallest term both ways: s = 3, d = 2, n = 5 gives 3, 5, 7, 9, 11 going up and
      // 11, 9, 7, 5, 3 going down.
      for (int i = 0; i < n; ++i) terms.push_back(s + (up ? i : n - 1 - i) * d);
      break;
    }
    case NormalFindType::Mul:
    case NormalFindType::Div: {
      const bool up = type == NormalFindType::Mul;
      const int p = Draw(z.mStart);
      const int q = Draw(z.mUnit);
      const int n = Draw(z.mCount);
      // The terms are multiples of p * q counted from 0: p = 2, q = 3, n = 5 gives 0, 6, 12, 18,
      // 24, and Div gives them backwards, ending in 0.
      for (int i = 0; i < n; ++i) terms.push_back((up ? i : n - 1 - i) * p * q);
      break;
    }
    case NormalFindType::AddAdd:
    case NormalFindType::SubSub: {
      const bool growing = type == NormalFindType::AddAdd;
      const int s = Draw(z.aaStart);
      const int g = Draw(z.aaUnit);
      const int f = Draw(z.aaUnitStart);
      const int n = Draw(z.aaCount);
      int t = s;
      terms.push_back(t);
      // Step k (1-based) is f + (k - 1)g when the steps grow, f + (n - 1 - k)g when they shrink to f.
      for (int k = 1; k < n; ++k) {
        // Both types rise; only the steps differ. With s = 1, f = 2, g = 3, n = 5, AddAdd gives 1,
        // 3, 8, 16, 27 and SubSub gives 1, 12, 20, 25, 27.
        t += f + (growing ? k - 1 : n - 1 - k) * g;
        terms.push_back(t);
      }
      break;
    }
    case NormalFindType::Pow:
    case NormalFindType::PowDown: {
      const bool up = type == NormalFindType::Pow;
      const int o = Draw(z.pStart);
      const int e = Draw(z.pUnit);
      const int b = Draw(z.pUnitStart);
      const int t = Draw(z.pUnitNextSpace);
      const int n = Draw(z.pCount);
      for (int i = 0; i < n; ++i) {
        // With o = 0, e = 2, b = 1, t = 2, n = 5 the bases 1, 3, 5, 7, 9 give 1, 9, 25, 49, 81;
        // PowDown runs through them from 9 to 1.
        const int base = b + (up ? i : n - 1 - i) * t;
        terms.push_back(o + static_cast<int>(std::pow(static_cast<double>(base), static_cast<double>(e))));
      }
      break;
    }
    default: break;
  }
  return terms;
}

// Terms 2, 4, 6 with hidden = 1 become "2,(  ),6". An index outside the list hides nothing.
std::string FindQuesionMgr::QuestionText(const std::vector<int>& terms, int hidden) {
  std::string text;
  for (size_t i = 0; i < terms.size(); ++i) {
    text += static_cast<int>(i) == hidden ? std::string("(  )") : std::to_string(terms[i]);
    text += ",";
  }
  // Drops the last comma; pop_back on an empty string is undefined, hence the check.
  if (!text.empty()) text.pop_back();
  return text;
}

const char* FindQuesionMgr::TypeName(NormalFindType type) {
  // The order must match NormalFindType, and the bound below must match the number of names.
  static const char* names[] = {"Add", "Sub", "Mul", "Div", "AddAdd", "SubSub", "Pow", "PowDown"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < 8 ? names[i] : "Max";
}

void FindQuesionMgr::DoReset() {
  // Reset has already emptied ans, so no question in the list still points at a returned record.
  ObjectPoolManager::inst().ReturnAllObjes<CalGameData>();
  answerCount = 4;
  const int h = static_cast<int>(hardType);
  hasFuShu = h >= 0 && h < static_cast<int>(hasFuShus.size()) ? hasFuShus[static_cast<size_t>(h)] : 0;
}

void FindQuesionMgr::addNewQuesion() {
  auto data = NewData();
  const NormalFindType type = ChooseType(hardType);
  // The same difficulty goes to both calls, so the chosen type finds its ranges filled.
  setGd(*data, type, MakeSequence(type, hardType));
  ans.push_back(data);
}

void FindQuesionMgr::setGd(CalGameData& data, NormalFindType type, const std::vector<int>& terms) {
  // Without terms the record keeps its cleared fields.
  if (terms.empty()) return;
  const int hidden = plat::Random::Range(0, static_cast<int>(terms.size()));
  const int value = terms[static_cast<size_t>(hidden)];
  data.askTitle = QuestionText(terms, hidden);
  // Each inner pair starts with a string, so the braces build a JSON object and not an array.
  data.ext = {{"value", value}, {"type", TypeName(type)}, {"terms", terms}, {"hidden", hidden}};
  data.answers = getAnswer(value, answerCount);
  const std::string right = std::to_string(value);
  data.rightIndex = 0;
  // getAnswer shuffles, so the right text has to be looked up. Its wrong answers differ from value
  // by at least 1, so exactly one entry matches; a hidden 0, for instance, is offered with three
  // of 1, 2, 3 and 4.
  for (size_t i = 0; i < data.answers.size(); ++i)
    if (data.answers[i] == right) data.rightIndex = static_cast<int32_t>(i);
}
