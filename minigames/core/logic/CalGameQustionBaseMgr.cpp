/*
 * Keeps one game's question list and extends it only as far as it is asked for, through the
 * addNewQuesion of the derived generator. Reset has to come first, because it stores the mode and
 * difficulty that generators work from. The static helpers turn a right answer into button texts,
 * either as a run of neighbouring numbers or as a shuffled set whose wrong values pass through the
 * shared ansTemp list.
 */
#include "minigames/core/logic/CalGameQustionBaseMgr.h"

#include <cstdlib>

#include "platform/Log.h"
#include "platform/Random.h"
#include "utils/ObjectPoolManager.h"
#include "utils/UtilsMathf.h"

std::vector<std::string> CalGameQustionBaseMgr::ansTemp;

// DoReset runs last: overrides read mode and hardType, and they send the records back to the pool,
// so ans must already be empty.
void CalGameQustionBaseMgr::Reset(CalGameModeType _mode, CalGameHardType _hard) {
  mode = _mode;
  hardType = _hard;
  ans.clear();
  DoReset();
}

std::shared_ptr<CalGameData> CalGameQustionBaseMgr::GetAns(int index) {
  if (index < 0) return nullptr;
  while (static_cast<int>(ans.size()) <= index) {
    const size_t before = ans.size();
    addNewQuesion();
    // A generator that adds nothing would spin here for ever.
    if (ans.size() == before) {
      plat::Debug::LogError("数据错误");
      return nullptr;
    }
  }
  return ans[static_cast<size_t>(index)];
}

void CalGameQustionBaseMgr::ClearDatas() { ans.clear(); }

void CalGameQustionBaseMgr::ReturnDatasToPool() {
  // The list must not keep records the pool may hand out again.
  ans.clear();
  ObjectPoolManager::inst().ReturnAllObjes<CalGameData>();
}

std::shared_ptr<CalGameData> CalGameQustionBaseMgr::NewData() {
  auto d = ObjectPoolManager::inst().GetFromPool<CalGameData>();
  d->Clear();
  // Must follow Clear, which puts the difficulty back to VeryEasy.
  d->hard = hardType;
  return d;
}

std::vector<std::string> CalGameQustionBaseMgr::getAnswerNear(int rightAnswer, int answerCount, bool hasFuShu,
                                                              bool hasZero) {
  // Range leaves out its upper end, so start is at most rightAnswer. For 2 with 4 answers it lies
  // in -1..2; a start of -1 becomes 1, and the run 1, 2, 3, 4 still holds the 2.
  int start = plat::Random::Range(rightAnswer - answerCount + 1, rightAnswer + 1);
  if (start <= 0 && !hasFuShu) start = hasZero ? 0 : 1;
  std::vector<std::string> out;
  for (int i = 0; i < answerCount; ++i) out.push_back(std::to_string(static_cast<int64_t>(start) + i));
  return out;
}

bool CalGameQustionBaseMgr::GetAnswerType(int percent) { return plat::Random::Range(0, 100) < percent; }

void CalGameQustionBaseMgr::GetAnswer1(int64_t rightAnswer) {
  for (int64_t i = 1; i <= 4; ++i) {
    if (rightAnswer - i > 0) ansTemp.push_back(std::to_string(rightAnswer - i));
    ansTemp.push_back(std::to_string(rightAnswer + i));
  }
}

void CalGameQustionBaseMgr::GetAnswer2(int64_t rightAnswer, int len) {
  int64_t place = 1;
  for (int p = 0; p < len; ++p, place *= 10) {
    // Stopping at 3 keeps candidates of different places distinct: 45 with len 2 gives 42..44 and
    // 46..48, then 35, 55, 25, 65, 15 and 75.
    for (int64_t i = 1; i <= 3; ++i) {
      const int64_t c = i * place;
      if (rightAnswer - c > 0) ansTemp.push_back(std::to_string(rightAnswer - c));
      ansTemp.push_back(std::to_string(rightAnswer + c));
    }
  }
}

std::vector<std::string> CalGameQustionBaseMgr::getAnswer(int rightAnswer, int answerCount) {
  std::vector<std::string> result{std::to_string(rightAnswer)};
  ansTemp.clear();
  int64_t mag = std::llabs(static_cast<long long>(rightAnswer));
  int digits = 1;
  while (mag >= 10) {
    mag /= 10;
    ++digits;
  }
  // Indexed by digit count: 45 gets near answers 60 times in 100, a four-digit number 5 times, and
  // longer ones go straight to place values.
  static const int nearChance[] = {100, 100, 60, 30, 5};
  if (digits == 1 || (digits <= 4 && GetAnswerType(nearChance[digits])))
    GetAnswer1(rightAnswer);
  else
    GetAnswer2(rightAnswer, digits);
  UtilsMathf::getRandomFromArray(ansTemp);
  // A small answer may have few candidates (1 has only 2, 3, 4 and 5), so the list can come out
  // shorter than answerCount.
  for (int i = 0; i < answerCount - 1 && i < static_cast<int>(ansTemp.size()); ++i) result.push_back(ansTemp[i]);
  UtilsMathf::getRandomFromArray(result);
  return result;
}
