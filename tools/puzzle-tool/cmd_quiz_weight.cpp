// `puzzle-tool quiz weight`: questions from the shipped puzzles, each with its balances as shown (after
// mirroring) in the text form, the answers in button order and the right index.
#include <cstdio>

#include "minigames/weight/logic/WeightLvlMgr.h"
#include "minigames/weight/logic/WeightQuesionMgr.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tools/puzzle-tool/Quiz.h"

static int WeightQuiz(const QuizArgs& a) {
  auto text = plat::Resources::LoadText(WeightLvlMgr::BaseDataPath);
  if (!text) {
    std::fprintf(stderr, "quiz weight: no %s resource\n", WeightLvlMgr::BaseDataPath);
    return 1;
  }
  WeightLvlMgr::inst().InitFromText(*text);
  plat::Random::Seed(a.seed);
  WeightQuesionMgr mgr;
  mgr.Reset(static_cast<CalGameModeType>(a.mode), static_cast<CalGameHardType>(a.difficulty));
  for (int i = 0; i < a.count; ++i) {
    auto q = mgr.GetAns(i);
    if (!q) {
      std::fprintf(stderr, "quiz weight: no puzzle for difficulty %d\n", a.difficulty);
      return 1;
    }
    auto j = q->ToJson();
    WeightLvlUnitData shown;
    shown.list = WeightQuesionMgr::BalancesOf(*q);
    j["balances"] = shown.Text();
    std::printf("%s\n", j.dump().c_str());
  }
  return 0;
}

PUZZLE_REGISTER_QUIZ("weight", WeightQuiz);
