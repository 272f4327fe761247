/*
 * Builds questions from random signed terms. DoReset copies one difficulty's limits out of the
 * parallel tables, MakeTerms draws a chain within them, and addNewQuesion turns that chain into
 * answers, title and raw terms. DoReset has to run before a question is made, because the zones
 * start at zero.
 */
#include "minigames/mulcal/logic/MulCalGameQuesionMgr.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/Random.h"
#include "utils/ObjectPoolManager.h"

MulCalGameQuesionMgr::MulCalGameQuesionMgr() {
  numberRandomsDouble = {{1, 6}, {1, 8}, {4, 20}, {8, 25}};
  countRandomsDouble = {{2, 3}, {2, 4}, {2, 4}, {3, 4}};
  hasFuShus = {0.0f, 0.0f, 0.3f, 0.5f};
  addSubRates = {0.8f, 0.7f, 0.6f, 0.5f};
  anwserCounts = {4, 4, 4, 4};
}

void MulCalGameQuesionMgr::DoReset() {
  ObjectPoolManager::inst().ReturnAllObjes<CalGameData>();
  // Difficulties past the tables (Master is never offered) play the hardest entry.
  const size_t h = std::min(static_cast<size_t>(std::max(0, static_cast<int>(hardType))), hasFuShus.size() - 1);
  zoneN = numberRandomsDouble[h];
  zoneC = countRandomsDouble[h];
  hasFuShu = hasFuShus[h];
  addSubRate = addSubRates[h];
  answerCount = anwserCounts[h];
}

std::vector<int32_t> MulCalGameQuesionMgr::MakeTerms() const {
  const bool easy = hardType == CalGameHardType::VeryEasy || hardType == CalGameHardType::Easy;
  const int32_t count = plat::Random::Range(zoneC.first, zoneC.second + 1);
  std::vector<int32_t> terms;
  terms.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    // The rate is the chance of a minus: at 0.8 about one draw in five is a plus.
    const bool plus = (i == 0 && easy) || plat::Random::Value() >= addSubRate;
    const int32_t size = plat::Random::Range(zoneN.first, zoneN.second + 1);
    terms.push_back(plus ? size : -size);
  }

  const int32_t result = std::accumulate(terms.begin(), terms.end(), 0);
  const float r = plat::Random::Value();
  // Negating each term keeps the sizes and only turns the sum's sign. With hasFuShu 0 the first
  // branch is never taken, so a negative sum is turned and a zero sum stays.
  const bool flip = r < hasFuShu ? result > 0 : result < 0;
  if (flip)
    for (int32_t& t : terms) t = -t;

  // The easy levels never open with a minus: the first non-negative term comes to the front (one exists, as
  // the result is no longer negative).
  if (easy && !terms.empty() && terms.front() < 0) {
    // Swapping leaves the sum alone: 4-6-3 is -5, is turned into -4+6+3, and becomes 6-4+3, still
    // 5.
    auto it = std::find_if(terms.begin() + 1, terms.end(), [](int32_t t) { return t >= 0; });
    if (it != terms.end()) std::iter_swap(terms.begin(), it);
  }
  return terms;
}

std::string MulCalGameQuesionMgr::ChainText(const std::vector<int32_t>& terms) {
  std::string s;
  for (size_t i = 0; i < terms.size(); ++i) {
    if (i == 0)
      s += std::to_string(terms[i]);
    else
      s += (terms[i] < 0 ? "-" : "+") + std::to_string(std::abs(terms[i]));
  }
  return s;
}

void MulCalGameQuesionMgr::addNewQuesion() {
  auto q = NewData();
  const std::vector<int32_t> terms = MakeTerms();
  const int32_t result = std::accumulate(terms.begin(), terms.end(), 0);
  q->answers = getAnswer(result, answerCount);
  const std::string right = std::to_string(result);
  // The index relies on the result's text being among the answers; otherwise it would equal the
  // list's size.
  q->rightIndex = static_cast<int32_t>(std::find(q->answers.begin(), q->answers.end(), right) - q->answers.begin());
  q->askTitle = ChainText(terms);
  q->hard = hardType;
  q->ext = terms;
  ans.push_back(q);
}
