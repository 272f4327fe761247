// The weight puzzles: the level records and their file, the group lookup, the soundness checker and the
// shipped puzzle set.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "minigames/weight/logic/WeightCheck.h"
#include "minigames/weight/logic/WeightLvlData.h"
#include "minigames/weight/logic/WeightLvlMgr.h"
#include "platform/Random.h"
#include "tests/support/LogCapture.h"

namespace {

// Builds a puzzle from text such as "1+2>3,2=4". Text that does not parse fails the test but
// carries on with no balances, so the empty optional is not read.
WeightLvlUnitData Puzzle(int answer, const std::string& balances) {
  WeightLvlUnitData u;
  auto bs = ParseWeightBalances(balances);
  EXPECT_TRUE(bs) << balances;
  u.list = bs.value_or(std::vector<BalanceData>{});
  // In a puzzle this field is the number of the heaviest item, whereas in a balance the field of
  // the same name tells which way it tips.
  u.weight = answer;
  return u;
}

// If the file cannot be opened the text is empty, which loads as a single group and so fails the
// group count in the shipped puzzle test.
std::string ShippedText() {
  std::ifstream in(std::string(PUZZLE_TEST_RESOURCES) + "/lvls_Weight.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TEST(WeightRecords, NewRecordsAndFileRoundTrip) {
  BalanceData b;
  EXPECT_EQ(b.left, std::vector<int32_t>{1});
  EXPECT_EQ(b.right, std::vector<int32_t>{2});
  EXPECT_EQ(b.weight, WeightType::Left);
  EXPECT_EQ(WeightLvlUnitData{}.list.size(), 1u);
  EXPECT_TRUE(WeightLvlData{}.balances.empty());

  WeightGameLvls lvls;
  // The second group stays empty to show that a group without puzzles survives the round trip.
  lvls.lvls.resize(2);
  lvls.lvls[0].balances.push_back(Puzzle(3, "1+2>3,2=4,0<3"));
  lvls.lvls[0].balances.push_back(Puzzle(0, "0>1"));
  const std::string text = WeightLvlsText(lvls);
  WeightLvlMgr mgr;
  mgr.InitFromText(text);
  ASSERT_EQ(mgr.lvls.size(), 2u);
  EXPECT_EQ(mgr.lvls[0], lvls.lvls[0]);
  EXPECT_TRUE(mgr.lvls[1].balances.empty());
  EXPECT_EQ(mgr.lvls[0].balances[0].Text(), "1+2>3,2=4,0<3");
  // The keys of the file, by name.
  auto j = nlohmann::ordered_json::parse(text);
  // The 0 means that the left side is heavier. The comparison is on exact text, so the order of
  // the keys counts too.
  EXPECT_EQ(j["lvls"][0]["balances"][0]["list"][0].dump(), R"({"left":[1,2],"right":[3],"weight":0})");
  EXPECT_EQ(j["lvls"][0]["balances"][0]["weight"], 3);
}

TEST(WeightRecords, MissingOrBrokenFieldsKeepNewRecordValues) {
  WeightLvlMgr mgr;
  mgr.InitFromText(R"({"lvls":[{"balances":[{"weight":2},{"list":[{"left":[5],"weight":9},{"right":"x"}]}]}]})");
  ASSERT_EQ(mgr.lvls.size(), 1u);
  const auto& ps = mgr.lvls[0].balances;
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(ps[0].weight, 2);
  // With no list given, the puzzle keeps the one balance that a new record starts with, 1>2.
  EXPECT_EQ(ps[0].list, std::vector<BalanceData>{BalanceData{}});
  // In the first balance the missing right side stays 2 and the unknown weight 9 falls back to
  // left, giving 5>2. In the second a string is no item list, so all of it stays at 1>2.
  EXPECT_EQ(ps[1].Text(), "5>2,1>2");
}

TEST(WeightLvlMgr, EmptyMissingOrUnreadableTextGivesOneEmptyGroup) {
  LogCapture log;
  for (const char* text : {"", "not json", "{}", R"({"lvls":[]})", "[1,2]"}) {
    WeightLvlMgr mgr;
    // Starting with four groups shows that a failed load replaces old content instead of leaving
    // it.
    mgr.lvls.resize(4);
    mgr.InitFromText(text);
    ASSERT_EQ(mgr.lvls.size(), 1u) << text;
    EXPECT_TRUE(mgr.lvls[0].balances.empty()) << text;
    EXPECT_EQ(mgr.GetLvlDataRandom(0), nullptr) << text;
  }
  EXPECT_TRUE(log.Has(plat::LogType::Error, "lvls_Weight"));
}

TEST(WeightLvlMgr, LookupsClampTheGroup) {
  WeightLvlMgr mgr;
  mgr.lvls.resize(3);
  mgr.lvls[0].balances = {Puzzle(0, "0>1")};
  mgr.lvls[2].balances = {Puzzle(1, "1>2"), Puzzle(2, "2>3")};
  EXPECT_EQ(mgr.GetBigLvlDat(-5), &mgr.lvls[0]);
  EXPECT_EQ(mgr.GetBigLvlDat(9), &mgr.lvls[2]);
  // Group 7 is brought back to the last group, 2, whose second puzzle has the answer 2.
  EXPECT_EQ(mgr.GetLvlData(7, 1)->weight, 2);
  // Only the group is clamped; a puzzle index past the end or below zero gives null.
  EXPECT_EQ(mgr.GetLvlData(2, 2), nullptr);
  EXPECT_EQ(mgr.GetLvlData(0, -1), nullptr);
  EXPECT_EQ(mgr.GetLvlDataRandom(1), nullptr);
  plat::Random::Seed(3);
  std::set<int> seen;
  // Group 5 also clamps to the last one, and 50 draws must show both of its puzzles.
  for (int i = 0; i < 50; ++i) seen.insert(mgr.GetLvlDataRandom(5)->weight);
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST(WeightCheck, ProvesOrRefusesPuzzles) {
  struct Case {
    int answer;
    const char* balances;
    // Part of the expected message, so the wording around it may change.
    const char* problem;  // "" when sound
  } cases[] = {
      {0, "0>1", ""},
      {2, "0<1,1<2", ""},
      // Positive weights: two items balance a third, so the third outweighs each.
      {2, "0+1=2", ""},
      {3, "0=1,2>0+1,3>2", ""},
      {1, "0<1,1>2,1>3", ""},
      {0, "0>1,1>0", "cannot all hold"},
      {0, "0>1+2,1>0", "cannot all hold"},
      {0, "0>1,2>1", "could each be the heaviest"},
      {0, "0=1,0>2", "equally heaviest"},
      {0, "0=1", "equally heaviest"},
      {1, "0<1,1<2", "the heaviest item is 2, not the answer 1"},
      {5, "0>1", "on no balance"},
      {0, "0>1,1>2,2>3,3>4", "more than three balances"},
      {0, "0>1+2+3+4", "more than three items"},
      {0, "0+1>2,3>4", "more than four different items"},
      {10, "10>1", "no picture"},
  };
  for (const Case& c : cases) {
    WeightVerdict v = CheckWeightPuzzle(Puzzle(c.answer, c.balances));
    EXPECT_EQ(v.ok, std::string(c.problem).empty()) << c.balances << ": " << v.problem;
    // Searching for "" succeeds at position 0, so sound puzzles pass this line and are judged by
    // ok alone.
    EXPECT_NE(v.problem.find(c.problem), std::string::npos) << c.balances << ": " << v.problem;
  }
  WeightLvlUnitData none;
  // A new record already has one balance, so it must be cleared to get a puzzle with none.
  none.list.clear();
  EXPECT_FALSE(CheckWeightPuzzle(none).ok);
}

TEST(WeightCheck, AnswerButtonsFollowTheAuthoredLayout) {
  // Items are listed by first appearance, left side before right: 3,1 then 0 from the first
  // balance and 2 from the second, while repeats are skipped.
  EXPECT_EQ(WeightItemsInOrder(Puzzle(0, "3+1>0,1=2,0<3")), (std::vector<int32_t>{3, 1, 0, 2}));
  // Refused are an item missing after a plus, a comma with nothing after it, and text with no
  // comparison sign.
  EXPECT_FALSE(ParseWeightBalances("1+>2"));
  EXPECT_FALSE(ParseWeightBalances("1>2,"));
  EXPECT_FALSE(ParseWeightBalances("12"));
}

TEST(WeightShippedPuzzles, SixGroupsOfSoundPuzzlesGrowingHarder) {
  WeightLvlMgr mgr;
  mgr.InitFromText(ShippedText());
  ASSERT_GE(mgr.lvls.size(), 6u);
  for (size_t g = 0; g < mgr.lvls.size(); ++g) {
    const auto& ps = mgr.lvls[g].balances;
    EXPECT_GE(ps.size(), 25u) << "group " << g;
    for (const auto& p : ps) {
      WeightVerdict v = CheckWeightPuzzle(p);
      EXPECT_TRUE(v.ok) << "group " << g << " " << p.Text() << ": " << v.problem;
      const size_t items = WeightItemsInOrder(p).size();
      // The first group is the simplest form, one balance with two items.
      if (g == 0) {
        EXPECT_TRUE(p.list.size() == 1 && items == 2) << p.Text();
      }
      // These two groups use the most that the checker accepts, three balances and four different
      // items.
      if (g == 4 || g == 5) {
        EXPECT_TRUE(p.list.size() == 3 && items == 4) << p.Text();
      }
    }
  }
}
