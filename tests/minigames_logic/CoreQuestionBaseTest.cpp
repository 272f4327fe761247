/*
 * Tests how a question manager invents wrong answers and how it keeps its list of questions. The
 * static answer functions are run many times from a fixed seed, and the numbers drawn are compared
 * with the set that is allowed. CountingMgr stands in for a real generator, so that creation on
 * demand, Reset and the return of records to the shared pool can be followed by index.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/core/logic/CalGameQustionBaseMgr.h"
#include "platform/Random.h"
#include "tests/support/LogCapture.h"
#include "utils/ObjectPoolManager.h"

namespace {

// Uses long long because wrong answers can exceed the range of int. Text that does not begin with
// a number makes stoll throw, which fails the test.
std::vector<long long> Numbers(const std::vector<std::string>& texts) {
  std::vector<long long> out;
  for (const auto& t : texts) out.push_back(std::stoll(t));
  return out;
}

// A generator whose question n asks for n: enough to see on-demand generation and resets.
class CountingMgr : public CalGameQustionBaseMgr {
 public:
  int resets = 0;

 protected:
  void DoReset() override { ++resets; }
  void addNewQuesion() override {
    auto d = NewData();
    // Read before the push, so the title equals the question's own index.
    d->askTitle = std::to_string(ans.size());
    d->answers = {"a", "b"};
    d->rightIndex = 1;
    ans.push_back(d);
  }
};

TEST(QuestionBase, NearRunsAreConsecutiveContainTheAnswerAndRespectTheFloor) {
  struct Case {
    int right, count;
    bool fuShu, zero;
    long long lowest;  // smallest number any run may contain
    bool varies;       // whether the run's start can differ from draw to draw
  };
  // A right answer of 2 with four numbers and a floor of 1 allows the runs 1 to 4 and 2 to 5. A
  // right answer of 0 with a floor of 0 allows only 0 to 3, so its start cannot vary.
  const Case cases[] = {{2, 4, false, false, 1, true}, {2, 4, false, true, 0, true},  {2, 4, true, false, -1, true},
                        {0, 4, false, true, 0, false}, {9, 8, false, false, 2, true}, {50, 4, false, false, 47, true}};
  plat::Random::Seed(7);
  for (const Case& c : cases) {
    std::set<long long> firsts;
    for (int run = 0; run < 200; ++run) {
      auto n = Numbers(CalGameQustionBaseMgr::getAnswerNear(c.right, c.count, c.fuShu, c.zero));
      ASSERT_EQ(static_cast<int>(n.size()), c.count);
      for (size_t i = 1; i < n.size(); ++i) ASSERT_EQ(n[i], n[i - 1] + 1);
      ASSERT_GE(n.front(), c.lowest) << c.right;
      ASSERT_NE(std::find(n.begin(), n.end(), c.right), n.end()) << c.right;
      firsts.insert(n.front());
    }
    // The right answer does not sit at one fixed place.
    EXPECT_EQ(firsts.size() > 1, c.varies) << c.right;
  }
}

TEST(QuestionBase, SmallAnswersDrawNearWrongOnes) {
  plat::Random::Seed(3);
  struct Case {
    int right;
    std::set<long long> pool;
  };
  // Candidates lie up to 4 away on either side, and those below 1 are dropped: 7 gives 3 to 11
  // without 7 itself, while 1 keeps only 2 to 5.
  const Case cases[] = {{7, {3, 4, 5, 6, 8, 9, 10, 11}}, {1, {2, 3, 4, 5}}};
  for (const Case& c : cases) {
    std::set<long long> seen;
    for (int run = 0; run < 200; ++run) {
      auto n = Numbers(CalGameQustionBaseMgr::getAnswer(c.right, 4));
      ASSERT_EQ(n.size(), 4u);
      ASSERT_EQ(std::count(n.begin(), n.end(), c.right), 1);
      std::set<long long> distinct(n.begin(), n.end());
      ASSERT_EQ(distinct.size(), 4u);
      for (long long v : n)
        if (v != c.right) {
          ASSERT_TRUE(c.pool.count(v)) << c.right << " gave " << v;
          seen.insert(v);
        }
    }
    // 200 runs with three wrong answers each make 600 draws, ample for at most eight candidates to
    // turn up.
    EXPECT_EQ(seen, c.pool) << "every candidate is reachable for " << c.right;
  }
}

TEST(QuestionBase, LongAnswersDrawPlaceValueWrongOnes) {
  plat::Random::Seed(11);
  // 5 digits: always place values, up to 3 * 10^4; the minus ones only while above 0.
  std::set<long long> pool;
  const long long right = 12345;
  for (long long place = 1; place <= 10000; place *= 10)
    for (long long i = 1; i <= 3; ++i) {
      // At place 10000 only 12345 - 10000 = 2345 survives; taking away 20000 or 30000 would fall
      // below 0.
      if (right - i * place > 0) pool.insert(right - i * place);
      pool.insert(right + i * place);
    }
  EXPECT_FALSE(pool.count(right - 30000));
  for (int run = 0; run < 300; ++run) {
    auto n = Numbers(CalGameQustionBaseMgr::getAnswer(static_cast<int>(right), 4));
    ASSERT_EQ(n.size(), 4u);
    ASSERT_EQ(std::count(n.begin(), n.end(), right), 1);
    for (long long v : n)
      if (v != right) {
        ASSERT_TRUE(pool.count(v)) << v;
      }
  }
  // The largest int: candidates are computed without overflow.
  CalGameQustionBaseMgr::ansTemp.clear();
  // Appends to the shared ansTemp, hence the clearing first. The last candidate adds three times
  // the highest place: 2147483647 + 3000000000 = 5147483647, which no 32-bit int can hold.
  CalGameQustionBaseMgr::GetAnswer2(2147483647LL, 10);
  EXPECT_EQ(CalGameQustionBaseMgr::ansTemp.back(), "5147483647");
}

TEST(QuestionBase, TwoDigitAnswersMixBothKindsByChance) {
  plat::Random::Seed(5);
  int placeValue = 0;
  const int runs = 2000;
  for (int run = 0; run < runs; ++run) {
    auto n = Numbers(CalGameQustionBaseMgr::getAnswer(50, 4));
    // A wrong answer 10 or more away can only be a place-value one.
    for (long long v : n)
      if (std::llabs(v - 50) >= 10) {
        ++placeValue;
        break;
      }
  }
  // 40 % place-value lists; each such list shows a tens candidate most of the time.
  EXPECT_GT(placeValue, runs * 25 / 100);
  // With 2000 runs the count must lie between 500 and 800.
  EXPECT_LT(placeValue, runs * 40 / 100);
}

TEST(QuestionBase, QuestionsAreMadeOnDemandAndResetClearsThem) {
  CountingMgr mgr;
  mgr.Reset(CalGameModeType::Endless, CalGameHardType::Normal);
  EXPECT_EQ(mgr.resets, 1);
  // Asking for index 3 on an empty list creates questions 0 to 3, hence the size of four below.
  auto q3 = mgr.GetAns(3);
  ASSERT_TRUE(q3);
  EXPECT_EQ(q3->askTitle, "3");
  EXPECT_EQ(q3->hard, CalGameHardType::Normal);
  EXPECT_EQ(mgr.ans.size(), 4u);
  EXPECT_EQ(mgr.GetAns(1)->askTitle, "1");
  EXPECT_EQ(mgr.ans.size(), 4u) << "asking again makes nothing new";
  EXPECT_EQ(mgr.GetAns(-1), nullptr);

  mgr.Reset(CalGameModeType::Timer, CalGameHardType::Easy);
  EXPECT_EQ(mgr.mode, CalGameModeType::Timer);
  EXPECT_EQ(mgr.hardType, CalGameHardType::Easy);
  EXPECT_TRUE(mgr.ans.empty());
  EXPECT_EQ(mgr.resets, 2);
}

TEST(QuestionBase, AGeneratorThatAddsNothingGivesNoQuestionInsteadOfHanging) {
  LogCapture log;
  // The base class can be used directly, and its own addNewQuesion leaves the list empty.
  CalGameQustionBaseMgr empty;
  EXPECT_EQ(empty.GetAns(0), nullptr);
  EXPECT_TRUE(log.Has(plat::LogType::Error, "数据错误"));
}

TEST(QuestionBase, PooledRecordsReturnAndComeBackCleared) {
  auto& pool = ObjectPoolManager::inst();
  const std::string key = ObjectPoolManager::KeyOf<CalGameData>();
  CountingMgr mgr;
  mgr.Reset(CalGameModeType::Timer, CalGameHardType::Hard);
  mgr.GetAns(4);
  // Marks one record, so that the check for an empty ext after reuse has something to catch.
  mgr.ans[0]->ext["rows"] = {1, 2};
  // Idle plus used is the number of records in the pool's care. Returning only moves them from one
  // side to the other, so the idle count must reach this total.
  const size_t idleBefore = pool.IdleCount(key) + pool.UsedCount(key);
  mgr.ReturnDatasToPool();
  EXPECT_TRUE(mgr.ans.empty());
  // The count covers the type and not this manager, so it is 0 only if no other manager still
  // holds records.
  EXPECT_EQ(pool.UsedCount(key), 0u);
  EXPECT_EQ(pool.IdleCount(key), idleBefore);
  // Reused records carry nothing of the last game.
  mgr.Reset(CalGameModeType::Timer, CalGameHardType::VeryEasy);
  // As many questions as were returned, so the marked record can come up again.
  for (int i = 0; i < 5; ++i) {
    auto q = mgr.GetAns(i);
    EXPECT_TRUE(q->ext.empty());
    EXPECT_EQ(q->hard, CalGameHardType::VeryEasy);
  }
  mgr.ReturnDatasToPool();
}

}  // namespace
