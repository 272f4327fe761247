// `puzzle-tool quiz mulcal`: mixed-arithmetic chains as the game makes them; the payload is the chain's signed
// terms.
#include <cstdio>

#include "minigames/mulcal/logic/MulCalGameQuesionMgr.h"
#include "platform/Random.h"
#include "tools/puzzle-tool/Quiz.h"

static int QuizMulCal(const QuizArgs& a) {
  plat::Random::Seed(a.seed);
  MulCalGameQuesionMgr mgr;
  mgr.Reset(static_cast<CalGameModeType>(a.mode), static_cast<CalGameHardType>(a.difficulty));
  for (int i = 0; i < a.count; ++i) std::printf("%s\n", mgr.GetAns(i)->ToJson().dump().c_str());
  return 0;
}
PUZZLE_REGISTER_QUIZ("mulcal", QuizMulCal);
