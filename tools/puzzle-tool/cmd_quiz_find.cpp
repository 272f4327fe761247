// `puzzle-tool quiz find`: pattern questions, one JSON object per line (sequence type, terms, hidden position).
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
    nlohmann::ordered_json j;
    j["askTitle"] = d->askTitle;
    j["answers"] = d->answers;
    j["rightIndex"] = d->rightIndex;
    j["type"] = d->ext["type"];
    j["terms"] = d->ext["terms"];
    j["hidden"] = d->ext["hidden"];
    j["value"] = d->ext["value"];
    std::printf("%s\n", j.dump().c_str());
  }
  return 0;
}

PUZZLE_REGISTER_QUIZ("find", QuizFind);
