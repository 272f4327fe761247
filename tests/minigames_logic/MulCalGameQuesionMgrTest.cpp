/*
 * Checks chains of additions and subtractions and the four answers that go with them. Play seeds
 * the random source, resets a manager, tests each question against its terms and limits, and
 * returns sign counts that the tests then judge by difficulty.
 */
#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/mulcal/logic/MulCalGameQuesionMgr.h"
#include "platform/Random.h"

namespace {

// Reads "7-3+2" (a leading minus allowed) back into its value, as a player would.
int Evaluate(const std::string& s) {
  // A sign closes the number before it. For 7-3+2 the total is 7 at the minus and 4 at the plus;
  // the last term has no sign after it, so the return adds it and gives 6.
  int total = 0, term = 0, sign = 1;
  bool any = false;
  for (char ch : s) {
    if (ch == '+' || ch == '-') {
      if (any) total += sign * term;
      sign = ch == '-' ? -1 : 1;
      term = 0;
      any = true;
    } else {
      term = term * 10 + (ch - '0');
      any = true;
    }
  }
  return total + sign * term;
}

// Sign counts of one run; total stays below n if a null question ended it early.
struct ChainStats {
  int negative = 0;
  int leadingMinus = 0;
  int total = 0;
};

// Makes n chains at one difficulty, checking what holds for every chain, and counts signs of results and openings.
ChainStats Play(CalGameHardType hard, int n, uint64_t seed) {
  plat::Random::Seed(seed);
  MulCalGameQuesionMgr mgr;
  mgr.Reset(CalGameModeType::Endless, hard);
  ChainStats st;
  for (int i = 0; i < n; ++i) {
    auto q = mgr.GetAns(i);
    // The fatal ASSERT macros need a void function, so a null question is reported here and the
    // loop is left by hand.
    EXPECT_TRUE(q);
    if (!q) break;
    // The terms carry their signs, so 7-3+2 is stored as 7,-3,2 and their sum is the result.
    const auto terms = q->ext.get<std::vector<int32_t>>();
    const int result = std::accumulate(terms.begin(), terms.end(), 0);
    EXPECT_GE(static_cast<int>(terms.size()), mgr.zoneC.first) << q->askTitle;
    EXPECT_LE(static_cast<int>(terms.size()), mgr.zoneC.second) << q->askTitle;
    for (int t : terms) {
      EXPECT_GE(std::abs(t), mgr.zoneN.first) << q->askTitle;
      EXPECT_LE(std::abs(t), mgr.zoneN.second) << q->askTitle;
    }
    EXPECT_EQ(Evaluate(q->askTitle), result) << q->askTitle;
    EXPECT_EQ(q->answers.size(), 4u);
    EXPECT_EQ(std::set<std::string>(q->answers.begin(), q->answers.end()).size(), q->answers.size()) << q->askTitle;
    EXPECT_EQ(q->answers.at(static_cast<size_t>(q->rightIndex)), std::to_string(result)) << q->askTitle;
    EXPECT_EQ(q->hard, hard);
    st.negative += result < 0;
    st.leadingMinus += q->askTitle.front() == '-';
    ++st.total;
  }
  return st;
}

TEST(MulCalChains, EasyLevelsNeverGoBelowZeroNorOpenWithAMinus) {
  for (auto hard : {CalGameHardType::VeryEasy, CalGameHardType::Easy}) {
    const ChainStats st = Play(hard, 3000, 5);
    EXPECT_EQ(st.negative, 0) << static_cast<int>(hard);
    EXPECT_EQ(st.leadingMinus, 0) << static_cast<int>(hard);
  }
}

// The share of negative results follows the difficulty's chance (0.3 and 0.5; results of 0 count as not negative).
TEST(MulCalChains, HarderLevelsAreNegativeAsOftenAsTheirChance) {
  const int n = 4000;
  const ChainStats normal = Play(CalGameHardType::Normal, n, 7);
  const ChainStats hard = Play(CalGameHardType::Hard, n, 9);
  EXPECT_NEAR(static_cast<double>(normal.negative) / n, 0.3, 0.05);
  EXPECT_NEAR(static_cast<double>(hard.negative) / n, 0.5, 0.05);
  // Shows that a chain can open with a minus, which gives the zero counts of the easy levels their
  // meaning.
  EXPECT_GT(hard.leadingMinus, 0);
}

TEST(MulCalChains, ChainTextWritesEachSignOnce) {
  EXPECT_EQ(MulCalGameQuesionMgr::ChainText({7, -3, 2}), "7-3+2");
  EXPECT_EQ(MulCalGameQuesionMgr::ChainText({-14, -19}), "-14-19");
}

}  // namespace
