/*
 * Decides by exhaustive proof whether a puzzle has one certain heaviest item. CheckWeightPuzzle
 * rejects bad shapes, then writes every balance as linear inequalities with one coefficient per
 * different item. Orderings walks through the possible rankings, and for each one Feasible tells
 * whether real weights can satisfy the ranking and the balances together. The top items of the
 * feasible rankings are gathered, and the verdict follows from that set.
 */
#include "minigames/weight/logic/WeightCheck.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <set>

namespace {

// sum(a[i] * w[i]) >= b over the reals.
struct Constraint {
  std::vector<int64_t> a;
  int64_t b = 0;
  // Gives std::set an order, which is how identical constraints are dropped during elimination.
  bool operator<(const Constraint& o) const { return a != o.a ? a < o.a : b < o.b; }
};

// Dividing by the common divisor leaves the inequality's meaning alone but makes multiples
// identical and keeps the numbers small: coefficients 2, -2 with b = 4 become 1, -1 with b = 2. An
// all-zero constraint has divisor 0 and is left as it is.
void Normalise(Constraint& c) {
  int64_t g = std::llabs(c.b);
  for (int64_t x : c.a) g = std::gcd(g, std::llabs(x));
  if (g > 1) {
    for (int64_t& x : c.a) x /= g;
    c.b /= g;
  }
}

// Fourier-Motzkin elimination: exact for these small integer systems. Every constraint here is homogeneous
// (b is 0 for "at least", 1 stands for "strictly more", which scaling the weights makes equivalent).
bool Feasible(std::vector<Constraint> cs, size_t vars) {
  // Each pass removes variable k. Positive coefficients bound it from below and negative ones from
  // above, and a value exists exactly when every lower bound fits under every upper bound.
  for (size_t k = 0; k < vars; ++k) {
    std::vector<Constraint> pos, neg;
    std::set<Constraint> next;
    for (auto& c : cs) {
      if (c.a[k] > 0)
        pos.push_back(c);
      else if (c.a[k] < 0)
        neg.push_back(c);
      else
        next.insert(c);
    }
    for (auto& p : pos)
      for (auto& q : neg) {
        Constraint r;
        r.a.resize(vars);
        // Both multipliers are positive, so the inequality keeps its direction while variable k
        // cancels. From 2x - y >= 1 and -x + y >= 0 the factors are 1 and 2, leaving y >= 1.
        const int64_t mp = -q.a[k], mq = p.a[k];
        for (size_t i = 0; i < vars; ++i) r.a[i] = p.a[i] * mp + q.a[i] * mq;
        r.b = p.b * mp + q.b * mq;
        Normalise(r);
        next.insert(r);
      }
    // A bound without an opposite partner disappears here, because the variable can be moved far
    // enough to satisfy it.
    cs.assign(next.begin(), next.end());
  }
  // Only 0 >= b is left.
  return std::all_of(cs.begin(), cs.end(), [](const Constraint& c) { return c.b <= 0; });
}

// Every ordered partition of n items into ranks 0..k-1 (a weak ordering): rank[i] of item i, 0 the lightest;
// visit gets the number of ranks.
void Orderings(size_t n, std::vector<int>& rank, size_t i, const std::function<void(int)>& visit) {
  if (i == n) {
    // Ranks must be contiguous from 0: a gap would repeat an ordering already visited.
    const int classes = n ? *std::max_element(rank.begin(), rank.end()) + 1 : 0;
    std::vector<bool> seen(static_cast<size_t>(classes), false);
    for (int r : rank) seen[static_cast<size_t>(r)] = true;
    if (std::all_of(seen.begin(), seen.end(), [](bool b) { return b; })) visit(classes);
    return;
  }
  // Each item tries all n ranks, so the work grows as n to the power n: three items give 27
  // assignments, of which 13 have no gap and reach visit.
  for (int r = 0; r < static_cast<int>(n); ++r) {
    rank[i] = r;
    Orderings(n, rank, i + 1, visit);
  }
}

}  // namespace

std::vector<int32_t> WeightItemsInOrder(const WeightLvlUnitData& u) {
  std::vector<int32_t> items;
  auto add = [&items](int32_t x) {
    if (std::find(items.begin(), items.end(), x) == items.end()) items.push_back(x);
  };
  for (auto& b : u.list) {
    for (int32_t x : b.left) add(x);
    for (int32_t x : b.right) add(x);
  }
  return items;
}

WeightVerdict CheckWeightPuzzle(const WeightLvlUnitData& u, int itemCount) {
  WeightVerdict v;
  auto fail = [&v](std::string why) {
    v.problem = std::move(why);
    return v;
  };
  if (u.list.empty()) return fail("no balance");
  if (static_cast<int>(u.list.size()) > WeightMaxBalances) return fail("more than three balances");
  for (auto& b : u.list) {
    for (auto* pan : {&b.left, &b.right})
      if (pan->empty() || static_cast<int>(pan->size()) > WeightMaxPanItems)
        return fail("balance " + b.Text() + " has a pan with no or more than three items");
    if (b.weight != WeightType::Left && b.weight != WeightType::Same && b.weight != WeightType::Right)
      return fail("balance with an unknown state");
  }
  const std::vector<int32_t> items = WeightItemsInOrder(u);
  for (int32_t x : items)
    if (x < 0 || x >= itemCount) return fail("item " + std::to_string(x) + " has no picture");
  // This limit must come before the search: four items mean 256 rank assignments, and each further
  // item multiplies the cost steeply.
  if (static_cast<int>(items.size()) > WeightMaxItems) return fail("more than four different items");
  const auto answerAt = std::find(items.begin(), items.end(), u.weight);
  if (answerAt == items.end()) return fail("the answer " + std::to_string(u.weight) + " is on no balance");

  const size_t n = items.size();
  auto var = [&items](int32_t x) {
    return static_cast<size_t>(std::find(items.begin(), items.end(), x) - items.begin());
  };
  // The balances, the same for every ordering.
  std::vector<Constraint> base;
  for (auto& b : u.list) {
    Constraint c;
    c.a.assign(n, 0);
    // Repeated items add up: 1+1>2 becomes 2*w1 - w2 >= 1. For a Right balance the signs are
    // flipped below, so that the heavier pan is the positive side.
    for (int32_t x : b.left) c.a[var(x)] += 1;
    for (int32_t x : b.right) c.a[var(x)] -= 1;
    if (b.weight == WeightType::Right)
      for (auto& x : c.a) x = -x;
    c.b = b.weight == WeightType::Same ? 0 : 1;
    base.push_back(c);
    // Equality needs two opposite inequalities. Since b is 0 here, negating the coefficients is
    // enough.
    if (b.weight == WeightType::Same) {
      for (auto& x : c.a) x = -x;
      base.push_back(c);
    }
  }

  std::set<int> tops;
  bool anyPossible = false, tiePossible = false;
  std::vector<int> rank(n, 0);
  Orderings(n, rank, 0, [&](int classes) {
    std::vector<Constraint> cs = base;
    auto diff = [&](size_t hi, size_t lo, int64_t b) {
      Constraint c;
      c.a.assign(n, 0);
      c.a[hi] += 1;
      c.a[lo] -= 1;
      c.b = b;
      cs.push_back(c);
    };
    for (size_t i = 0; i < n; ++i) {
      // Only the lightest rank is told to be positive; every higher rank is at least 1 above the
      // one below it, so it is positive as well.
      if (rank[i] == 0) {
        Constraint c;
        c.a.assign(n, 0);
        c.a[i] = 1;
        c.b = 1;
        cs.push_back(c);
      }
      for (size_t j = 0; j < n; ++j) {
        // The loops meet a tied pair in both directions, and the two "at least" constraints
        // together force equal weights. For different ranks, neighbours are enough, as the rest
        // follows by addition.
        if (rank[j] == rank[i] && i != j) diff(i, j, 0);
        if (rank[j] + 1 == rank[i]) diff(i, j, 1);
      }
    }
    if (!Feasible(cs, n)) return;
    anyPossible = true;
    std::vector<size_t> top;
    for (size_t i = 0; i < n; ++i)
      if (rank[i] == classes - 1) top.push_back(i);
    if (top.size() > 1)
      tiePossible = true;
    else
      tops.insert(items[top[0]]);
  });
  if (!anyPossible) return fail("the balances cannot all hold at once");
  if (tiePossible || tops.size() > 1) {
    std::string who;
    for (int t : tops) who += (who.empty() ? "" : ", ") + std::to_string(t);
    return fail(tops.size() > 1 ? "items " + who + " could each be the heaviest"
                                : "two items could be equally heaviest");
  }
  // At least one ordering was feasible and none had a shared top, so tops holds exactly one item.
  // It is stored before the comparison, so a verdict about a wrong answer still names the real
  // heaviest item.
  v.heaviest = *tops.begin();
  if (v.heaviest != u.weight)
    return fail("the heaviest item is " + std::to_string(v.heaviest) + ", not the answer " + std::to_string(u.weight));
  v.ok = true;
  return v;
}
