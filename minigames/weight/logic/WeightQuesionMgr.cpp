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
  const WeightLvlUnitData* unit = WeightLvlMgr::inst().GetLvlDataRandom(GroupFor(hardType));
  if (!unit) return;  // an empty group: the question list reports the missing question
  auto q = NewData();
  std::vector<BalanceData> balances = unit->list;
  // The answers follow the authored layout, so they are taken before any balance is mirrored.
  const std::vector<int32_t> items = WeightItemsInOrder(*unit);
  for (auto& b : balances)
    if (plat::Random::Value() > 0.5f) b.Mirror();
  q->ext = nlohmann::ordered_json::array();
  for (auto& b : balances) q->ext.push_back(b);
  for (int32_t x : items) q->answers.push_back(std::to_string(x));
  const auto at = std::find(items.begin(), items.end(), unit->weight);
  if (at == items.end()) plat::Debug::LogError("重量比较: 答案不在天平上 " + unit->Text());
  q->rightIndex = at == items.end() ? 0 : static_cast<int32_t>(at - items.begin());
  ans.push_back(q);
}
