// `puzzle-tool quiz sort`: ordering questions, one JSON object per line: the record (its payload the numbers
// ascending) and "numbers", the same as the balloons show them, in the order they are to be popped.
#include <cstdio>
#include <string>

#include "minigames/sort/logic/SortQuesionMgr.h"
#include "platform/Random.h"
#include "tools/puzzle-tool/Quiz.h"

static std::string Shown(const FenShu& n) {
  return n.fenmu != 0 && n.fenzi != 0 ? std::to_string(n.fenzi) + "/" + std::to_string(n.fenmu) : std::to_string(n.num);
}

static int QuizSort(const QuizArgs& args) {
  plat::Random::Seed(args.seed);
  SortQuesionMgr mgr;
  mgr.Reset(static_cast<CalGameModeType>(args.mode), static_cast<CalGameHardType>(args.difficulty));
  for (int i = 0; i < args.count; ++i) {
    auto d = mgr.GetAns(i);
    if (!d) return 1;
    auto j = d->ToJson();
    j["numbers"] = nlohmann::ordered_json::array();
    for (auto& n : mgr.NumbersOf(d.get())) j["numbers"].push_back(Shown(*n));
    std::printf("%s\n", j.dump().c_str());
  }
  return 0;
}

PUZZLE_REGISTER_QUIZ("sort", QuizSort);
