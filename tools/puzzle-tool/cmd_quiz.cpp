// `puzzle-tool quiz GAME --difficulty D --mode M --count N --seed S`
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/puzzle-tool/Commands.h"
#include "tools/puzzle-tool/Quiz.h"

// The map is built on the first call because the registrars in other files fill it during static
// initialisation, whose order across files is not fixed. A namespace-scope map might not exist yet
// when they run.
std::map<std::string, QuizMaker>& QuizMakers() {
  static std::map<std::string, QuizMaker> makers;
  return makers;
}

std::string QuizGameNames() {
  std::string names;
  for (auto& [name, maker] : QuizMakers()) names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? std::string("(none)") : names;
}

// Writes out only on success. The empty check is needed because strtoll then stops at the
// terminator, which would otherwise pass as 0.
static bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

int RunQuizCommand(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fprintf(stderr, "quiz: name a game: %s\n", QuizGameNames().c_str());
    return 2;
  }
  auto it = QuizMakers().find(args[0]);
  if (it == QuizMakers().end()) {
    std::fprintf(stderr, "quiz: unknown game '%s' (known: %s)\n", args[0].c_str(), QuizGameNames().c_str());
    return 2;
  }
  QuizArgs q;
  // Options come as flag and value pairs, and a repeated flag overrides the earlier one.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "quiz: %s needs a value\n", flag.c_str());
      return 2;
    }
    long long v = 0;
    const std::string& val = args[++i];
    bool ok = false;
    if (flag == "--difficulty")
      ok = ParseInt(val, 0, 3, v), q.difficulty = static_cast<int>(v);
    else if (flag == "--mode")
      ok = ParseInt(val, 0, 3, v), q.mode = static_cast<int>(v);
    else if (flag == "--count")
      ok = ParseInt(val, 1, 100000, v), q.count = static_cast<int>(v);
    else if (flag == "--seed")
      ok = ParseInt(val, 0, INT64_MAX, v), q.seed = static_cast<uint64_t>(v);
    else {
      std::fprintf(stderr, "quiz: unknown option %s\n", flag.c_str());
      return 2;
    }
    // The branches above assign even when parsing fails, with v still 0; returning here keeps that
    // value from reaching the maker.
    if (!ok) {
      std::fprintf(stderr, "quiz: bad value for %s: '%s'\n", flag.c_str(), val.c_str());
      return 2;
    }
  }
  return it->second(q);
}
