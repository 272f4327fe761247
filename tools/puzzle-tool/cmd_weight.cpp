// `puzzle-tool weight check FILE | solve [BALANCES] | make --seed N`: the weight puzzles' checker, solver and
// maker.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "minigames/weight/logic/WeightCheck.h"
#include "minigames/weight/logic/WeightLvlData.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/puzzle-tool/Commands.h"

namespace {

// "G.I (A)1+2>3,2=4 ok" or "... FAIL: why", G and I counted from 1.
int Check(const std::string& file) {
  // Exit codes: 2 when the file cannot be read or has the wrong shape, 1 when at least one puzzle
  // fails, 0 when all pass. A failing puzzle does not stop the run, so one pass lists them all.
  auto text = plat::Files::ReadAll(file);
  if (!text) {
    std::fprintf(stderr, "weight check: cannot read %s\n", file.c_str());
    return 2;
  }
  // The last argument turns exceptions off: malformed JSON comes back as a discarded value, which
  // the next line tests before it looks at any member.
  auto j = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("lvls") || !j["lvls"].is_array()) {
    std::fprintf(stderr, "weight check: %s is not a level file ({\"lvls\":[...]})\n", file.c_str());
    return 2;
  }
  WeightGameLvls lvls;
  from_json(j, lvls);
  int failed = 0, total = 0;
  for (size_t g = 0; g < lvls.lvls.size(); ++g)
    for (size_t i = 0; i < lvls.lvls[g].balances.size(); ++i) {
      const auto& u = lvls.lvls[g].balances[i];
      WeightVerdict v = CheckWeightPuzzle(u);
      ++total;
      if (!v.ok) ++failed;
      std::printf("%zu.%zu (%d)%s %s%s\n", g + 1, i + 1, u.weight, u.Text().c_str(),
                  v.ok ? "ok" : "FAIL: ", v.problem.c_str());
    }
  std::printf("%d puzzles in %zu groups, %d failing\n", total, lvls.lvls.size(), failed);
  return failed ? 1 : 0;
}

// The heaviest item of the balances, or "none: why".
int Solve(const std::string& text) {
  auto bs = ParseWeightBalances(text);
  if (!bs) {
    std::fprintf(stderr, "weight solve: '%s' is not of the form 1+2>3,2=4\n", text.c_str());
    return 2;
  }
  WeightLvlUnitData u;
  u.list = *bs;
  auto items = WeightItemsInOrder(u);
  u.weight = items.empty() ? 0 : items[0];
  WeightVerdict v = CheckWeightPuzzle(u, 1 << 20);
  if (v.heaviest >= 0)
    std::printf("%d\n", v.heaviest);
  else
    std::printf("none: %s\n", v.problem.c_str());
  // "none" is a proper answer as well, so only text that cannot be parsed gives a non-zero code.
  return 0;
}

// What TryPuzzle may draw for one group. The ranges include both ends, and panMax limits each pan
// separately. The third row of kGroups, for example, asks for two balances over three items with
// up to two a pan, wants a pan with a sum, and accepts a balance that could be left out.
struct GroupShape {
  int balancesMin, balancesMax, itemsMin, itemsMax, panMax;
  bool needsSum;   // at least one pan holds more than one item
  bool allNeeded;  // without any one balance the heaviest item would not be known
};

// Group 0 one balance of two items, growing to three balances of four items with up to three a pan.
const GroupShape kGroups[] = {{1, 1, 2, 2, 1, false, true}, {2, 2, 3, 3, 1, false, true}, {2, 2, 3, 3, 2, true, false},
                              {2, 3, 3, 4, 2, true, true},  {3, 3, 4, 4, 1, false, true}, {3, 3, 4, 4, 3, true, true}};
constexpr int kPerGroup = 30;

// Range is given an upper bound one past the last value wanted: Rand(1, 9) asks for Range(1, 10).
int Rand(int lo, int hiIncl) { return plat::Random::Range(lo, hiIncl + 1); }

// Leaves out each balance in turn and checks the rest against the same answer. If the puzzle still
// passes, that balance was spare. A single balance counts as needed.
bool EveryBalanceNeeded(const WeightLvlUnitData& u) {
  if (u.list.size() < 2) return true;
  for (size_t k = 0; k < u.list.size(); ++k) {
    WeightLvlUnitData less = u;
    less.list.erase(less.list.begin() + static_cast<long>(k));
    // An item no longer on any scale could be anything: that balance is needed.
    if (WeightItemsInOrder(less).size() < WeightItemsInOrder(u).size()) continue;
    if (CheckWeightPuzzle(less).ok) return false;
  }
  return true;
}

// Gives random items hidden weights and reads the balances off those weights, so the balances
// cannot contradict one another. Whether they single out one heaviest item is left to chance and
// checked at the end. An empty result is an ordinary miss, and Make simply tries again.
std::optional<WeightLvlUnitData> TryPuzzle(const GroupShape& shape) {
  struct {
    int balancesMin, balancesMax, items, panMax;
  } s{shape.balancesMin, shape.balancesMax, Rand(shape.itemsMin, shape.itemsMax), shape.panMax};
  std::vector<int32_t> pool;
  for (int i = 0; i < WeightItemCount; ++i) pool.push_back(i);
  // A partial shuffle: position i swaps with itself or a later one, so the first s.items entries
  // are distinct and the rest need no mixing.
  for (int i = 0; i < s.items; ++i)
    std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(Rand(i, WeightItemCount - 1))]);
  std::vector<int32_t> items(pool.begin(), pool.begin() + s.items);
  std::vector<int> w(WeightItemCount, 0);
  for (int32_t x : items) w[static_cast<size_t>(x)] = Rand(1, 9);
  WeightLvlUnitData u;
  u.list.clear();
  const int nb = Rand(s.balancesMin, s.balancesMax);
  for (int b = 0; b < nb; ++b) {
    std::vector<int32_t> shuffled = items;
    for (size_t i = 0; i < shuffled.size(); ++i)
      std::swap(shuffled[i],
                shuffled[static_cast<size_t>(Rand(static_cast<int>(i), static_cast<int>(shuffled.size()) - 1))]);
    // Capped at items - 1 so that the right pan gets at least one item. With three items and
    // panMax 2, a left pan of 2 leaves min(2, 1) = 1 for the right. This needs at least two items,
    // as every row of kGroups has.
    const int nl = Rand(1, std::min(s.panMax, s.items - 1));
    const int nr = Rand(1, std::min(s.panMax, s.items - nl));
    BalanceData bd;
    bd.left.assign(shuffled.begin(), shuffled.begin() + nl);
    bd.right.assign(shuffled.begin() + nl, shuffled.begin() + nl + nr);
    int l = 0, r = 0;
    for (int32_t x : bd.left) l += w[static_cast<size_t>(x)];
    for (int32_t x : bd.right) r += w[static_cast<size_t>(x)];
    bd.weight = l > r ? WeightType::Left : l == r ? WeightType::Same : WeightType::Right;
    u.list.push_back(std::move(bd));
  }
  // An item that landed on no balance would make the puzzle smaller than its group asks for.
  if (static_cast<int>(WeightItemsInOrder(u).size()) != s.items) return std::nullopt;
  if (shape.needsSum && std::none_of(u.list.begin(), u.list.end(),
                                     [](const BalanceData& b) { return b.left.size() > 1 || b.right.size() > 1; }))
    return std::nullopt;
  u.weight = WeightItemsInOrder(u)[0];
  WeightVerdict v = CheckWeightPuzzle(u);
  if (v.heaviest < 0) return std::nullopt;
  u.weight = v.heaviest;
  if (!CheckWeightPuzzle(u).ok || (shape.allNeeded && !EveryBalanceNeeded(u))) return std::nullopt;
  return u;
}

// Seeds once for all groups, so changing one row of kGroups or the number of tries it takes also
// changes the puzzles of the groups after it.
int Make(uint64_t seed) {
  plat::Random::Seed(seed);
  WeightGameLvls lvls;
  for (const GroupShape& s : kGroups) {
    WeightLvlData g;
    // Puzzles already taken, by their text form. It starts empty for each group, so repeats are
    // refused only within a group.
    std::set<std::string> seen;
    // The limit on tries ends the loop for a shape that cannot yield enough different puzzles.
    for (int tries = 0; static_cast<int>(g.balances.size()) < kPerGroup && tries < 200000; ++tries) {
      auto u = TryPuzzle(s);
      if (u && seen.insert(u->Text()).second) g.balances.push_back(*u);
    }
    if (static_cast<int>(g.balances.size()) < kPerGroup) {
      std::fprintf(stderr, "weight make: only %zu puzzles of group %zu\n", g.balances.size(), lvls.lvls.size());
      return 1;
    }
    lvls.lvls.push_back(std::move(g));
  }
  // Printed only once every group is full, so a failed run leaves standard output empty.
  std::fputs(WeightLvlsText(lvls).c_str(), stdout);
  return 0;
}

}  // namespace

int RunWeightCommand(const std::vector<std::string>& args) {
  const std::string sub = args.empty() ? "" : args[0];
  if (sub == "check" && args.size() == 2) return Check(args[1]);
  if (sub == "solve" && args.size() == 2) return Solve(args[1]);
  if (sub == "solve" && args.size() == 1) {
    std::string line;
    int rc = 0;
    // Keeps the worst code: one malformed line makes the result 2, while the other lines still get
    // their answers.
    while (std::getline(std::cin, line))
      if (!line.empty()) rc = std::max(rc, Solve(line));
    return rc;
  }
  if (sub == "make" && args.size() == 3 && args[1] == "--seed") {
    char* end = nullptr;
    unsigned long long seed = std::strtoull(args[2].c_str(), &end, 10);
    // strtoull leaves end at the first character it did not read, so "12x" is refused at the x. An
    // empty string would pass that test, hence the separate one.
    if (args[2].empty() || *end != '\0') {
      std::fprintf(stderr, "weight make: bad seed '%s'\n", args[2].c_str());
      return 2;
    }
    return Make(seed);
  }
  std::fprintf(stderr, "usage: puzzle-tool weight check FILE | solve [BALANCES] | make --seed N\n");
  return 2;
}
