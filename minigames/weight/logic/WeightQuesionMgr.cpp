#include "minigames/weight/logic/WeightQuesionMgr.h"

#include <algorithm>

#include "minigames/weight/logic/WeightCheck.h"
#include "minigames/weight/logic/WeightLvlMgr.h"
#include "platform/Log.h"
#include "platform/Random.h"

int WeightQuesionMgr::getType(const std::vector<float>& typeRates, int max, int start) {
  const int top = max - start - 1;
  if (top < 0 || top >= static_cast<int>(typeRates.size())) return start + max - 1;
  const float r = plat::Random::Range(0.0f, typeRates[static_cast<size_t>(top)]);
  for (size_t i = 0; i < typeRates.size(); ++i)
    if (r < typeRates[i]) return start + static_cast<int>(i);
  return start + max - 1;
}

int WeightQuesionMgr::GroupFor(CalGameHardType hard) {
  switch (hard) {
    case CalGameHardType::VeryEasy: return getType(veTypeRate, static_cast<int>(VeryEasyWeightType::Max), 0);
    case CalGameHardType::Easy: return getType(eTypeRate, static_cast<int>(EasyWeightType::Max), 0);
    case CalGameHardType::Normal:
      return getType(nTypeRate, static_cast<int>(NormalWeightType::Max), static_cast<int>(NormalWeightType::One));
    default: return getType(hTypeRate, static_cast<int>(HardWeightType::Max), static_cast<int>(HardWeightType::One));
  }
}

std::vector<BalanceData> WeightQuesionMgr::BalancesOf(const CalGameData& q) {
  std::vector<BalanceData> out;
  if (!q.ext.is_array()) return out;
  for (auto& e : q.ext) {
    BalanceData b;
    from_json(e, b);
    out.push_back(std::move(b));
  }
  return out;
}

void WeightQuesionMgr::addNewQuesion() {
  // A puzzle whose answer is on no scale, or with more items than buttons, could only be judged wrongly: it is
  // logged and passed over for the next usable one of its group (a group with none adds nothing, which the
  // question list reports).
  const int group = GroupFor(hardType);
  const WeightLvlUnitData* unit = WeightLvlMgr::inst().GetLvlDataRandom(group);
  if (!unit) return;
  auto usable = [this](const WeightLvlUnitData& u) {
    const std::vector<int32_t> its = WeightItemsInOrder(u);
    return std::find(its.begin(), its.end(), u.weight) != its.end() && static_cast<int>(its.size()) <= answerCount;
  };
  if (!usable(*unit)) {
    plat::Debug::LogError("重量比较: 题目无法作答 " + std::to_string(unit->weight) + " " + unit->Text());
    const auto& all = WeightLvlMgr::inst().GetBigLvlDat(group)->balances;
    const size_t at = static_cast<size_t>(unit - all.data());
    unit = nullptr;
    for (size_t k = 1; k < all.size() && !unit; ++k)
      if (usable(all[(at + k) % all.size()])) unit = &all[(at + k) % all.size()];
    if (!unit) return;
  }
  const std::vector<int32_t> items = WeightItemsInOrder(*unit);
  auto q = NewData();
  std::vector<BalanceData> balances = unit->list;
  // The answers follow the authored layout, so they are taken before any balance is mirrored.
  for (auto& b : balances)
    if (plat::Random::Value() > 0.5f) b.Mirror();
  q->ext = nlohmann::ordered_json::array();
  for (auto& b : balances) q->ext.push_back(b);
  for (int32_t x : items) q->answers.push_back(std::to_string(x));
  q->rightIndex = static_cast<int32_t>(std::find(items.begin(), items.end(), unit->weight) - items.begin());
  ans.push_back(q);
}
