// `puzzle-tool quiz sort`: ordering questions, one JSON object per line with the numbers in the order to pop.
#include <cstdio>
#include <string>

#include "minigames/sort/logic/SortQuesionMgr.h"
#include "platform/Random.h"
#include "tools/puzzle-tool/Quiz.h"

static int QuizSort(const QuizArgs& args) {
  plat::Random::Seed(args.seed);
  SortQuesionMgr mgr;
  mgr.Reset(static_cast<CalGameModeType>(args.mode), static_cast<CalGameHardType>(args.difficulty));
  for (int i = 0; i < args.count; ++i) {
    auto d = mgr.GetAns(i);
    if (!d) return 1;
    nlohmann::ordered_json j;
    j["askTitle"] = d->askTitle;
    j["answers"] = d->answers;
    j["rightIndex"] = d->rightIndex;
    // As the balloons show them: a whole number with its sign, a fraction as numerator/denominator.
    auto texts = nlohmann::ordered_json::array();
    for (auto& n : mgr.NumbersOf(d.get()))
      texts.push_back(n->fenmu != 0 && n->fenzi != 0 ? std::to_string(n->fenzi) + "/" + std::to_string(n->fenmu)
                                                     : std::to_string(n->num));
    j["numbers"] = texts;
    j["ext"] = d->ext;
    std::printf("%s\n", j.dump().c_str());
  }
  return 0;
}

PUZZLE_REGISTER_QUIZ("sort", QuizSort);
