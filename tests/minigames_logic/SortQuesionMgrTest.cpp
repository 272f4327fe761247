/*
 * Checks questions made of numbers in ascending order, either all whole or all fractions. The
 * manager returns a question's numbers by the question's pointer, and the same values stand in its
 * ext array. Whole numbers are pooled objects that Reset gives back, while fractions are shared
 * objects from one static list. The lists and the object pool are shared by all managers, so the
 * tests also check that drawing and resetting leave them complete.
 */
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/sort/logic/SortQuesionMgr.h"
#include "platform/Random.h"
#include "utils/ObjectPoolManager.h"

namespace {

TEST(SortQuestions, NumbersAreDistinctAscendingAndFromTheirDifficultysPools) {
  plat::Random::Seed(4);
  struct Case {
    CalGameHardType hard;
    // The smallest and largest amount of numbers in a question; both must occur within the 600
    // questions.
    int countLo, countHi;
    int lo, hi;  // whole numbers lie in lo..hi
  } cases[] = {
      {CalGameHardType::VeryEasy, 3, 4, 0, 9},
      {CalGameHardType::Easy, 4, 5, 0, 39},
      {CalGameHardType::Normal, 5, 5, -40, 79},
      {CalGameHardType::Hard, 5, 5, -60, 99},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(int(c.hard));
    SortQuesionMgr mgr;
    mgr.Reset(CalGameModeType::Timer, c.hard);
    std::set<size_t> counts;
    int fractionQuestions = 0;
    for (int q = 0; q < 600; ++q) {
      auto d = mgr.GetAns(q);
      ASSERT_TRUE(d);
      // There are no answer choices, because the order of the numbers is itself the solution.
      EXPECT_TRUE(d->answers.empty());
      const auto& nums = mgr.NumbersOf(d.get());
      counts.insert(nums.size());
      // Must hold before the loop, which reads ext and nums at the same index.
      ASSERT_EQ(d->ext.size(), nums.size());
      std::set<double> values;
      bool fractions = false;
      for (size_t i = 0; i < nums.size(); ++i) {
        const double v = SortQuesionMgr::ValueOf(*nums[i]);
        values.insert(v);
        // Strictly less, so equal neighbours fail as well as wrongly ordered ones.
        if (i > 0) {
          EXPECT_LT(SortQuesionMgr::ValueOf(*nums[i - 1]), v);
        }
        EXPECT_EQ(d->ext[i]["num"].get<int>(), nums[i]->num);
        EXPECT_EQ(d->ext[i]["fenzi"].get<int>(), nums[i]->fenzi);
        EXPECT_EQ(d->ext[i]["fenmu"].get<int>(), nums[i]->fenmu);
        // A fenmu of 0 marks a whole number; otherwise the value is a fraction strictly between 0
        // and 1.
        if (nums[i]->fenmu != 0) {
          fractions = true;
          EXPECT_GT(v, 0.0);
          EXPECT_LT(v, 1.0);
        } else {
          EXPECT_GE(nums[i]->num, c.lo);
          EXPECT_LE(nums[i]->num, c.hi);
        }
      }
      EXPECT_EQ(values.size(), nums.size()) << "a number repeats";
      if (fractions) {
        ++fractionQuestions;
        for (auto& n : nums) EXPECT_NE(n->fenmu, 0) << "fractions and whole numbers mixed";
      }
    }
    EXPECT_EQ(static_cast<int>(*counts.begin()), c.countLo);
    EXPECT_EQ(static_cast<int>(*counts.rbegin()), c.countHi);
    if (c.hard == CalGameHardType::Hard) {
      // Only a floor of 150 questions, so that the fraction checks above are known to have run
      // often.
      EXPECT_GT(fractionQuestions, 600 / 4);
    } else {
      EXPECT_EQ(fractionQuestions, 0);
    }
  }
}

TEST(SortQuestions, TypeRatesGiveHalvesAtNormalAndAQuarterOfWholesAtHard) {
  plat::Random::Seed(9);
  const int n = 40000;
  std::map<int, int> normal, hard;
  for (int i = 0; i < n; ++i) {
    ++normal[SortQuesionMgr::getType(SortQuesionMgr::nTypeRate, 2, 0)];
    // Both 0 and 3 stand for the whole-number pool at Hard, so they share one counter. Of 40000
    // draws about 10000 should land there and 15000 on each of the other two.
    const int t = SortQuesionMgr::getType(SortQuesionMgr::hTypeRate, 3, 0);
    ++hard[t == 3 ? 0 : t];  // past the fractions: the whole-number pool
  }
  EXPECT_NEAR(normal[0] / double(n), 0.5, 0.012);
  EXPECT_NEAR(normal[1] / double(n), 0.5, 0.012);
  EXPECT_NEAR(hard[0] / double(n), 0.25, 0.012);
  EXPECT_NEAR(hard[1] / double(n), 0.375, 0.012);
  EXPECT_NEAR(hard[2] / double(n), 0.375, 0.012);
}

TEST(SortQuestions, FractionsAreTheSharedListInItsOrderAndPoolsStayWhole) {
  plat::Random::Seed(17);
  SortQuesionMgr mgr;
  mgr.Reset(CalGameModeType::Timer, CalGameHardType::Hard);
  for (int q = 0; q < 200; ++q) mgr.GetAns(q);
  // The list holds the 28 values once each, and questions hand out those very objects.
  ASSERT_EQ(SortQuesionMgr::hlistFenShu.size(), 28u);
  std::vector<std::pair<int, int>> sorted;
  for (auto& f : SortQuesionMgr::hlistFenShu) sorted.emplace_back(f->fenzi, f->fenmu);
  // Cross-multiplying compares fractions without rounding: 3/8 comes before 2/5 because 3 * 5 = 15
  // is less than 2 * 8 = 16. This needs positive denominators.
  std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a.first * b.second < b.first * a.second; });
  const std::vector<std::pair<int, int>> expected = {{1, 16}, {1, 8},   {1, 7}, {1, 6}, {3, 16},  {1, 5}, {1, 4},
                                                     {5, 16}, {1, 3},   {3, 8}, {2, 5}, {7, 16},  {1, 2}, {5, 9},
                                                     {9, 16}, {3, 5},   {5, 8}, {2, 3}, {11, 16}, {3, 4}, {7, 9},
                                                     {4, 5},  {13, 16}, {5, 6}, {6, 7}, {7, 8},   {8, 9}, {15, 16}};
  EXPECT_EQ(sorted, expected);
  for (int q = 0; q < 200; ++q) {
    for (auto& n : mgr.NumbersOf(mgr.ans[static_cast<size_t>(q)].get())) {
      if (n->fenmu == 0) continue;
      // The entries are pointers, so find looks for the same object; a copy with equal values
      // would not count.
      EXPECT_NE(std::find(SortQuesionMgr::hlistFenShu.begin(), SortQuesionMgr::hlistFenShu.end(), n),
                SortQuesionMgr::hlistFenShu.end());
    }
  }
  // Shuffling in place never loses or duplicates a pool entry.
  auto hz = SortQuesionMgr::hListZ, hf = SortQuesionMgr::hListF;
  // Copies are sorted, which leaves the real pools in their shuffled order. They must then read 20
  // to 99 and -60 to 69 without a gap or a repeat.
  std::sort(hz.begin(), hz.end());
  std::sort(hf.begin(), hf.end());
  ASSERT_EQ(hz.size(), 80u);
  ASSERT_EQ(hf.size(), 130u);
  for (int i = 0; i < 80; ++i) EXPECT_EQ(hz[static_cast<size_t>(i)], 20 + i);
  for (int i = 0; i < 130; ++i) EXPECT_EQ(hf[static_cast<size_t>(i)], -60 + i);
}

TEST(SortQuestions, ResetReturnsTheWholeNumbersToThePool) {
  plat::Random::Seed(1);
  const auto key = ObjectPoolManager::KeyOf<FenShu>();
  SortQuesionMgr mgr;
  mgr.Reset(CalGameModeType::Timer, CalGameHardType::Easy);
  for (int q = 0; q < 10; ++q) mgr.GetAns(q);
  // Easy questions have at least four numbers, so ten of them hold at least 40.
  EXPECT_GE(ObjectPoolManager::inst().UsedCount(key), 40u);
  // Holding the first question keeps it alive past the reset, so its pointer can still be looked
  // up below.
  auto first = mgr.ans[0];
  mgr.Reset(CalGameModeType::Timer, CalGameHardType::Easy);
  // The count is per type and not per manager, so numbers still in use by another manager would
  // show up here too.
  EXPECT_EQ(ObjectPoolManager::inst().UsedCount(key), 0u);
  EXPECT_TRUE(mgr.NumbersOf(first.get()).empty());
  // Questions after the reset use recycled numbers and are still right.
  auto d = mgr.GetAns(0);
  const auto& nums = mgr.NumbersOf(d.get());
  // Easy has only whole numbers, so num can be compared directly.
  for (size_t i = 1; i < nums.size(); ++i) EXPECT_LT(nums[i - 1]->num, nums[i]->num);
}

}  // namespace
