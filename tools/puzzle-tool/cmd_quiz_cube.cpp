// `puzzle-tool quiz cube`: cube-counting questions as the game makes them; the payload is the picture's rows of
// column heights.
#include <cstdio>

#include "minigames/cube/logic/CalCubeMgr.h"
#include "platform/Random.h"
#include "tools/puzzle-tool/Quiz.h"

static int QuizCube(const QuizArgs& a) {
  plat::Random::Seed(a.seed);
  CalCubeMgr mgr;
  mgr.Reset(static_cast<CalGameModeType>(a.mode), static_cast<CalGameHardType>(a.difficulty));
  for (int i = 0; i < a.count; ++i) std::printf("%s\n", mgr.GetAns(i)->ToJson().dump().c_str());
  return 0;
}
PUZZLE_REGISTER_QUIZ("cube", QuizCube);
