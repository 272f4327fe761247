// Weight questions: the group each difficulty draws from, the answers in authored order, and the mirroring.
#include <map>

#include <gtest/gtest.h>

#include "minigames/weight/logic/WeightLvlMgr.h"
#include "minigames/weight/logic/WeightQuesionMgr.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// Six groups; every puzzle of group g has answer 10 * g + its index, so a question tells where it came from.
class WeightQuestions : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = WeightLvlMgr::inst().lvls;
    auto& lvls = WeightLvlMgr::inst().lvls;
    lvls.assign(6, WeightLvlData{});
    for (int g = 0; g < 6; ++g)
      for (int i = 0; i < 3; ++i) {
        WeightLvlUnitData u;
        u.weight = 10 * g + i;
        u.list = {BalanceData{{10 * g + i}, {99}, WeightType::Left}};
        lvls[static_cast<size_t>(g)].balances.push_back(u);
      }
  }
  void TearDown() override { WeightLvlMgr::inst().lvls = saved_; }

  // How often each group was drawn over n questions of one difficulty.
  std::map<int, int> GroupCounts(CalGameHardType hard, int n) {
    WeightQuesionMgr mgr;
    mgr.Reset(CalGameModeType::Timer, hard);
    std::map<int, int> counts;
    for (int i = 0; i < n; ++i)
      ++counts[std::stoi(mgr.GetAns(i)->answers[static_cast<size_t>(mgr.GetAns(i)->rightIndex)]) / 10];
    return counts;
  }

 private:
  std::vector<WeightLvlData> saved_;
};

}  // namespace

TEST_F(WeightQuestions, EachDifficultyDrawsFromItsGroups) {
  plat::Random::Seed(11);
  EXPECT_EQ(GroupCounts(CalGameHardType::VeryEasy, 200), (std::map<int, int>{{0, 200}}));
  EXPECT_EQ(GroupCounts(CalGameHardType::Normal, 200), (std::map<int, int>{{3, 200}}));
  auto easy = GroupCounts(CalGameHardType::Easy, 2000);
  EXPECT_EQ(easy.size(), 2u);
  EXPECT_NEAR(easy[0], 1000, 120);
  EXPECT_NEAR(easy[1], 1000, 120);
  auto hard = GroupCounts(CalGameHardType::Hard, 2100);
  EXPECT_EQ(hard.size(), 2u);
  EXPECT_NEAR(hard[4], 900, 120);   // 3/7
  EXPECT_NEAR(hard[5], 1200, 120);  // 4/7
}

TEST_F(WeightQuestions, GetTypeFallsBackToTheLastGroup) {
  // A draw of exactly the top threshold qualifies for no index: start + max - 1, clamped by the lookup.
  EXPECT_EQ(WeightQuesionMgr::getType({0.0f, 0.0f}, 2, 0), 1);
  EXPECT_EQ(WeightQuesionMgr::getType({}, 6, 4), 9);
  EXPECT_EQ(WeightLvlMgr::inst().GetBigLvlDat(9), &WeightLvlMgr::inst().lvls[5]);
}

TEST_F(WeightQuestions, AnswersFollowTheAuthoredLayoutAndBalancesMirrorAtRandom) {
  auto& lvls = WeightLvlMgr::inst().lvls;
  WeightLvlUnitData u;
  u.weight = 4;
  u.list = {BalanceData{{3, 1}, {4}, WeightType::Right}, BalanceData{{1}, {2}, WeightType::Same},
            BalanceData{{4}, {2, 3}, WeightType::Left}};
  lvls[3].balances = {u};
  plat::Random::Seed(5);
  WeightQuesionMgr mgr;
  mgr.Reset(CalGameModeType::Endless, CalGameHardType::Normal);
  int mirrored = 0, kept = 0;
  for (int q = 0; q < 200; ++q) {
    auto d = mgr.GetAns(q);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->answers, (std::vector<std::string>{"3", "1", "4", "2"}));
    EXPECT_EQ(d->rightIndex, 2);
    EXPECT_EQ(d->hard, CalGameHardType::Normal);
    auto shown = WeightQuesionMgr::BalancesOf(*d);
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      BalanceData flipped = u.list[i];
      flipped.Mirror();
      if (shown[i] == u.list[i])
        ++kept;
      else if (shown[i] == flipped)
        ++mirrored;
      else
        ADD_FAILURE() << shown[i].Text();
    }
    // A level balance stays level whichever way it is drawn.
    EXPECT_EQ(shown[1].weight, WeightType::Same);
  }
  EXPECT_NEAR(mirrored, 300, 60);
  EXPECT_NEAR(kept, 300, 60);
  BalanceData b{{4}, {2, 3}, WeightType::Left};
  b.Mirror();
  EXPECT_EQ(b, (BalanceData{{2, 3}, {4}, WeightType::Right}));
}

TEST_F(WeightQuestions, AnEmptyGroupAddsNoQuestion) {
  WeightLvlMgr::inst().lvls.assign(1, WeightLvlData{});
  WeightQuesionMgr mgr;
  mgr.Reset(CalGameModeType::Timer, CalGameHardType::VeryEasy);
  plat::Debug::SetEcho(false);
  EXPECT_EQ(mgr.GetAns(0), nullptr);
}

TEST_F(WeightQuestions, PuzzlesThatCannotBeAnsweredAreSkipped) {
  // Answer 7 is on no scale; five items do not fit four buttons.
  WeightLvlUnitData noAnswer{7, *ParseWeightBalances("0>1")}, tooMany{0, *ParseWeightBalances("0>1+2,3>4")},
      good{2, *ParseWeightBalances("2>3")};
  WeightLvlMgr::inst().lvls.assign(1, WeightLvlData{{noAnswer, tooMany, good}});
  plat::Random::Seed(4);
  WeightQuesionMgr mgr;
  mgr.Reset(CalGameModeType::Timer, CalGameHardType::VeryEasy);
  for (int i = 0; i < 30; ++i) {
    auto q = mgr.GetAns(i);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->answers[static_cast<size_t>(q->rightIndex)], "2");
  }
  WeightLvlMgr::inst().lvls.assign(1, WeightLvlData{{noAnswer}});
  WeightQuesionMgr broken;
  broken.Reset(CalGameModeType::Timer, CalGameHardType::VeryEasy);
  EXPECT_EQ(broken.GetAns(0), nullptr);
}
