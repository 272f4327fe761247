// `puzzle-tool quiz find`: pattern questions, one JSON object per line: the question text, the answers in
// button order, the right index and the payload (sequence type, terms, hidden position and its value).
#include <cstdio>

#include "minigames/find/logic/FindQuesionMgr.h"
#include "platform/Random.h"
#include "tools/puzzle-tool/Quiz.h"

static int QuizFind(const QuizArgs& args) {
  plat::Random::Seed(args.seed);
  FindQuesionMgr mgr;
  mgr.Reset(static_cast<CalGameModeType>(args.mode), static_cast<CalGameHardType>(args.difficulty));
  for (int i = 0; i < args.count; ++i) {
    auto d = mgr.GetAns(i);
    if (!d) return 1;
    std::printf("%s\n", d->ToJson().dump().c_str());
  }
  return 0;
}

PUZZLE_REGISTER_QUIZ("find", QuizFind);
