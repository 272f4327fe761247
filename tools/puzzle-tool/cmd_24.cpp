// "24" sub-commands: solve hands (verdict and first expression text) and deal seeded puzzles.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "tools/puzzle-tool/Commands.h"
#include "twentyfour/TwentyFourMgr.h"

namespace {

template <typename T>
bool ParseWhole(const std::string& text, T& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
  auto res = std::from_chars(first, last, out);
  return res.ec == std::errc() && res.ptr == last && first != last;
}

// Four whole numbers; on failure `why` says what was wrong.
bool ParseHand(const std::vector<std::string>& words, int (&hand)[4], std::string& why) {
  if (words.size() != 4) {
    why = "expected 4 numbers, got " + std::to_string(words.size());
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (!ParseWhole(words[i], hand[i])) {
      why = "not a whole number (32-bit): '" + words[i] + "'";
      return false;
    }
    // The game deals cards 1 to 10; the solver's answer outside that range is not one to trust.
    if (hand[i] < 1 || hand[i] > 10) {
      why = "card out of range 1-10: '" + words[i] + "'";
      return false;
    }
  }
  return true;
}

// In words by default; `raw` prints the solver's own verdict and text ("true EXPR", "false error") for scripts.
void PrintSolve(const int (&hand)[4], bool raw) {
  std::string expression;
  bool ok = TwentyFourMgr::inst().Try24(hand[0], hand[1], hand[2], hand[3], expression);
  if (raw)
    std::printf("%s %s\n", ok ? "true" : "false", expression.c_str());
  else if (ok)
    std::printf("24: %s\n", expression.c_str());
  else
    std::puts("no whole-number solution");
}

int Solve(std::vector<std::string> args) {
  bool raw = false;
  for (auto it = args.begin(); it != args.end();) {
    if (*it == "--raw") {
      raw = true;
      it = args.erase(it);
    } else if (it->size() > 2 && it->rfind("--", 0) == 0) {
      std::fprintf(stderr, "24 solve: unknown option '%s'\n", it->c_str());
      return 2;
    } else {
      ++it;
    }
  }
  int hand[4];
  std::string why;
  if (!args.empty()) {
    if (!ParseHand(args, hand, why)) {
      std::fprintf(stderr, "24 solve: %s\n", why.c_str());
      return 2;
    }
    PrintSolve(hand, raw);
    return 0;
  }
  // One hand per line; blank lines are skipped. Output so far stays in step with the input when a bad line
  // stops the run.
  std::string line;
  long lineNo = 0;
  while (std::getline(std::cin, line)) {
    ++lineNo;
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) continue;
    if (!ParseHand(words, hand, why)) {
      std::fflush(stdout);
      std::fprintf(stderr, "24 solve: line %ld: %s\n", lineNo, why.c_str());
      return 2;
    }
    PrintSolve(hand, raw);
  }
  return 0;
}

int Deal(const std::vector<std::string>& args) {
  bool haveSeed = false;
  uint64_t seed = 0;
  long count = 1;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--seed" && a != "--count") {
      std::fprintf(stderr, "24 deal: unknown argument '%s'\n", a.c_str());
      return 2;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "24 deal: %s needs a value\n", a.c_str());
      return 2;
    }
    const std::string& v = args[++i];
    if (a == "--seed") {
      if (!ParseWhole(v, seed)) {
        std::fprintf(stderr, "24 deal: --seed needs a non-negative whole number, got '%s'\n", v.c_str());
        return 2;
      }
      haveSeed = true;
    } else if (!ParseWhole(v, count) || count < 0) {
      std::fprintf(stderr, "24 deal: --count needs a non-negative whole number, got '%s'\n", v.c_str());
      return 2;
    }
  }
  if (!haveSeed) {
    std::fputs("24 deal: --seed N is required\n", stderr);
    return 2;
  }
  plat::Random::Seed(seed);
  auto& mgr = TwentyFourMgr::inst();
  for (long k = 0; k < count; ++k) {
    TwentyFourData qd = mgr.GetNewRandomLvl();
    std::printf("%d %d %d %d\n", qd.nums[0], qd.nums[1], qd.nums[2], qd.nums[3]);
  }
  return 0;
}

}  // namespace

// 24 solve [--raw] [A B C D] -> "24: EXPR" or "no whole-number solution" ("true EXPR" / "false error" with
//                               --raw), one line per hand
// 24 deal --seed N [--count K] -> K lines "A B C D" (feed them to 24 solve)
int Run24Command(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fputs("24: expected 'solve [--raw] [A B C D]' or 'deal --seed N [--count K]'\n", stderr);
    return 2;
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "solve") return Solve(rest);
  if (args[0] == "deal") return Deal(rest);
  std::fprintf(stderr, "24: unknown command '%s'\n", args[0].c_str());
  return 2;
}
