/*
 * Keeps the puzzle groups in memory and answers lookups with pointers into them, so loading again
 * makes earlier pointers invalid. Both puzzle lookups go through GetBigLvlDat and share its
 * clamping.
 */
#include "minigames/weight/logic/WeightLvlMgr.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Random.h"

void WeightLvlMgr::InitFromText(const std::string& text) {
  // Reset first, so each early return below leaves one empty group.
  lvls.assign(1, WeightLvlData{});
  if (text.empty()) return;
  // With exceptions switched off, broken text comes back as a discarded value.
  auto j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    plat::Debug::LogError(std::string("lvls_Weight 解析失败"));
    return;
  }
  WeightGameLvls rec;
  from_json(j, rec);
  // A file without groups still leaves one (empty) group, so every lookup has a group to clamp to.
  if (!rec.lvls.empty()) lvls = std::move(rec.lvls);
}

WeightLvlData* WeightLvlMgr::GetBigLvlDat(int lvl) {
  if (lvls.empty()) return nullptr;
  // With three groups, 9 becomes 2 and -1 becomes 0.
  lvl = std::clamp(lvl, 0, static_cast<int>(lvls.size()) - 1);
  return &lvls[static_cast<size_t>(lvl)];
}

const WeightLvlUnitData* WeightLvlMgr::GetLvlDataRandom(int lvl) {
  WeightLvlData* g = GetBigLvlDat(lvl);
  if (!g || g->balances.empty()) return nullptr;
  return &g->balances[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(g->balances.size())))];
}

const WeightLvlUnitData* WeightLvlMgr::GetLvlData(int lvl, int index) {
  WeightLvlData* g = GetBigLvlDat(lvl);
  if (!g || index < 0 || index >= static_cast<int>(g->balances.size())) return nullptr;
  return &g->balances[static_cast<size_t>(index)];
}
