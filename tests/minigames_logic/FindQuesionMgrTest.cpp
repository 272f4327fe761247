/*
 * Checks a generator of number sequences in which one term is hidden and four answers are offered.
 * Some tests ask a manager for whole questions through Reset and then GetAns; others call the
 * static parts that pick a type, build a sequence or write the text. A question's ext record holds
 * the full terms and the hidden index, so the expected text and answer are rebuilt from it. Range
 * and rate checks look at many draws from the shared random source, so the seed and the number of
 * draws both matter to the result.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/find/logic/FindQuesionMgr.h"
#include "platform/Random.h"

namespace {

const CalGameHardType kHards[] = {CalGameHardType::VeryEasy, CalGameHardType::Easy, CalGameHardType::Normal,
                                  CalGameHardType::Hard};

// Gives the gap from each term to the next: 3,5,9 becomes 2,4, and a falling sequence gives
// negative gaps. A list of one term or none gives an empty result, so callers check the size
// before reading d[0].
std::vector<int> Diffs(const std::vector<int>& t) {
  std::vector<int> d;
  for (size_t i = 1; i < t.size(); ++i) d.push_back(t[i] - t[i - 1]);
  return d;
}

// Splits "3,5,(  ),9" at its commas.
std::vector<std::string> Parts(const std::string& text) {
  // Starting with one empty part means k commas give k + 1 parts, and a comma at the end shows up
  // as an empty last part.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

TEST(FindQuestions, TextShowsEveryTermWithOneHoleAndTheRightAnswerIsAmongTheFour) {
  plat::Random::Seed(11);
  for (auto hard : kHards) {
    FindQuesionMgr mgr;
    mgr.Reset(CalGameModeType::Timer, hard);
    for (int q = 0; q < 400; ++q) {
      auto d = mgr.GetAns(q);
      ASSERT_TRUE(d);
      const auto& ext = d->ext;
      // These are the complete terms, including the one that the text hides.
      const auto terms = ext["terms"].get<std::vector<int>>();
      const int hidden = ext["hidden"].get<int>();
      // This must stop the test, since back() on an empty string is undefined.
      ASSERT_FALSE(d->askTitle.empty());
      EXPECT_NE(d->askTitle.back(), ',') << d->askTitle;
      const auto parts = Parts(d->askTitle);
      // The loop below indexes parts by term position, so the sizes have to agree first.
      ASSERT_EQ(parts.size(), terms.size()) << d->askTitle;
      for (size_t i = 0; i < terms.size(); ++i)
        EXPECT_EQ(parts[i], static_cast<int>(i) == hidden ? "(  )" : std::to_string(terms[i])) << d->askTitle;
      ASSERT_EQ(d->answers.size(), 4u);
      EXPECT_EQ(d->answers[static_cast<size_t>(d->rightIndex)], std::to_string(terms[static_cast<size_t>(hidden)]));
      EXPECT_EQ(ext["value"].get<int>(), terms[static_cast<size_t>(hidden)]);
      // A set drops duplicates, so a size of 4 means that no two answers read the same.
      EXPECT_EQ(std::set<std::string>(d->answers.begin(), d->answers.end()).size(), 4u) << d->askTitle;
      EXPECT_EQ(d->hard, hard);
    }
  }
}

// A hole at either end has a comma on its inner side only, so the number of commas stays one less
// than the number of terms.
TEST(FindQuestions, HiddenFirstAndLastTermsReadAsAHoleAtTheEnds) {
  struct Case {
    int hidden;
    const char* text;
  } cases[] = {{0, "(  ),5,7,9"}, {3, "3,5,7,(  )"}, {1, "3,(  ),7,9"}};
  for (auto& c : cases) EXPECT_EQ(FindQuesionMgr::QuestionText({3, 5, 7, 9}, c.hidden), c.text);
}

// Hiding the 0 that a product sequence starts (or a quotient sequence ends) with leaves 0 and three of 1..4.
TEST(FindQuestions, HiddenZeroOfMulAndDivGivesZeroAndThreeSmallWholes) {
  plat::Random::Seed(5);
  FindQuesionMgr mgr;
  mgr.Reset(CalGameModeType::Timer, CalGameHardType::Easy);
  int seen = 0;
  // Ends after 20 hidden zeros, or after 3000 questions if they are rarer than that.
  for (int q = 0; q < 3000 && seen < 20; ++q) {
    auto d = mgr.GetAns(q);
    const std::string type = d->ext["type"];
    if (type != "Mul" && type != "Div") continue;
    const auto terms = d->ext["terms"].get<std::vector<int>>();
    // A product sequence counts up from 0 and a quotient sequence counts down to it, so the zero
    // is the first term of one and the last of the other.
    const size_t zeroAt = type == "Mul" ? 0 : terms.size() - 1;
    ASSERT_EQ(terms[zeroAt], 0) << d->askTitle;
    if (d->ext["hidden"].get<size_t>() != zeroAt) continue;
    ++seen;
    std::set<std::string> got(d->answers.begin(), d->answers.end());
    EXPECT_EQ(d->answers[static_cast<size_t>(d->rightIndex)], "0");
    // Four different texts out of 0 to 4, one of them 0, leave out exactly one of 1 to 4; for
    // example 0,1,3,4 passes.
    EXPECT_EQ(got.size(), 4u);
    for (auto& a : got) EXPECT_TRUE(a == "0" || a == "1" || a == "2" || a == "3" || a == "4") << a;
  }
  // Without this the test would pass even if no question had hidden its zero.
  EXPECT_GE(seen, 5);
}

// Each type follows its rule and draws every parameter inside its range (and reaches both ends).
TEST(FindQuestions, EachSequenceTypeFollowsItsRuleWithinItsRanges) {
  plat::Random::Seed(3);
  struct Case {
    NormalFindType type;
    CalGameHardType hard;
    int stepLo, stepHi;  // the arithmetic step, or the factor product, or the first step
    int lenLo, lenHi;
  } cases[] = {
      {NormalFindType::Add, CalGameHardType::VeryEasy, 1, 3, 5, 6},
      {NormalFindType::Sub, CalGameHardType::VeryEasy, 1, 3, 5, 6},
      {NormalFindType::Add, CalGameHardType::Easy, 3, 8, 4, 5},
      {NormalFindType::Sub, CalGameHardType::Easy, 3, 8, 4, 5},
      // Normal and Hard step upwards by the step-growth range and downwards by their own, wider one.
      {NormalFindType::Add, CalGameHardType::Normal, 3, 8, 4, 5},
      {NormalFindType::Sub, CalGameHardType::Normal, 6, 12, 4, 5},
      {NormalFindType::Add, CalGameHardType::Hard, 6, 11, 4, 5},
      {NormalFindType::Sub, CalGameHardType::Hard, 8, 16, 4, 5},
      {NormalFindType::Mul, CalGameHardType::Easy, 2, 12, 5, 6},
      {NormalFindType::Div, CalGameHardType::Hard, 35, 132, 5, 5},
      {NormalFindType::AddAdd, CalGameHardType::Easy, 1, 5, 4, 6},
      {NormalFindType::SubSub, CalGameHardType::Normal, 3, 7, 5, 6},
      {NormalFindType::AddAdd, CalGameHardType::Hard, 6, 11, 5, 6},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(FindQuesionMgr::TypeName(c.type)) + " at " + std::to_string(int(c.hard)));
    std::set<int> steps, lens;
    // The ends of each range are compared exactly below, so there must be enough draws to hit both
    // the smallest and the largest value.
    for (int k = 0; k < 2000; ++k) {
      const auto t = FindQuesionMgr::MakeSequence(c.type, c.hard);
      const auto d = Diffs(t);
      lens.insert(static_cast<int>(t.size()));
      ASSERT_FALSE(d.empty());
      switch (c.type) {
        case NormalFindType::Add:
        case NormalFindType::Mul:
          // A constant gap is the whole rule here; for a product sequence the gap is the factor
          // product, as in 0,6,12,18 for 6.
          for (int x : d) ASSERT_EQ(x, d[0]);
          steps.insert(d[0]);
          if (c.type == NormalFindType::Mul) {
            ASSERT_EQ(t.front(), 0);
          }
          break;
        case NormalFindType::Sub:
        case NormalFindType::Div:
          for (int x : d) ASSERT_EQ(x, d[0]);
          // Gaps of a falling sequence are negative, so the sign is turned to match the table:
          // 20,16,12 records a step of 4.
          steps.insert(-d[0]);
          if (c.type == NormalFindType::Div) {
            ASSERT_EQ(t.back(), 0);
          }
          break;
        case NormalFindType::AddAdd:
          // Steps f, f + g, f + 2g, ...
          for (size_t i = 2; i < d.size(); ++i) ASSERT_EQ(d[i] - d[i - 1], d[1] - d[0]);
          // The growth g must be above zero, or the sequence would be a plain arithmetic one.
          ASSERT_GT(d.size() > 1 ? d[1] - d[0] : 1, 0);
          steps.insert(d.front());
          break;
        // Takes SubSub, the one type in the table without a case of its own. Its terms still rise;
        // it is the gaps that shrink, as in 9,7,5,3 with f = 3 and g = 2.
        default:
          // Steps shrink by g down to f.
          for (size_t i = 2; i < d.size(); ++i) ASSERT_EQ(d[i] - d[i - 1], d[1] - d[0]);
          ASSERT_LT(d[1] - d[0], 0);
          steps.insert(d.back());
          break;
      }
    }
    // Sets are sorted, so the first and last entries are the extremes seen. Equality proves both
    // that no draw left the range and that its ends are reached.
    EXPECT_EQ(*steps.begin(), c.stepLo);
    EXPECT_EQ(*steps.rbegin(), c.stepHi);
    EXPECT_EQ(*lens.begin(), c.lenLo);
    EXPECT_EQ(*lens.rbegin(), c.lenHi);
  }
}

// Powers: o + (b + i t)^e; PowDown lists the same terms from the largest base down.
TEST(FindQuestions, PowerSequencesAreShiftedPowersOfAnArithmeticBase) {
  plat::Random::Seed(8);
  for (auto hard : {CalGameHardType::Normal, CalGameHardType::Hard}) {
    // Hard allows offsets 0 to 8 and squares or cubes, while Normal allows only unshifted squares.
    const bool hardOnes = hard == CalGameHardType::Hard;
    std::set<int> offsets;
    for (int k = 0; k < 1500; ++k) {
      for (auto type : {NormalFindType::Pow, NormalFindType::PowDown}) {
        auto t = FindQuesionMgr::MakeSequence(type, hard);
        // Turned round, a falling sequence can go through the same search as a rising one.
        if (type == NormalFindType::PowDown) std::reverse(t.begin(), t.end());
        ASSERT_GE(t.size(), 5u);
        ASSERT_LE(t.size(), 6u);
        // Find the offset and exponent that make every term a power of an evenly spaced base.
        bool found = false;
        for (int o = 0; o <= (hardOnes ? 8 : 0) && !found; ++o) {
          for (int e = 2; e <= (hardOnes ? 3 : 2) && !found; ++e) {
            std::vector<int> bases;
            for (int v : t) {
              const int b = static_cast<int>(std::lround(std::pow(v - o, 1.0 / e)));
              // Raising the rounded root back up tells whether v - o is an exact power. For v = 30
              // and o = 3, the cube root of 27 is 3 and fits, but its square root rounds to 5 and
              // 25 is not 27.
              if (v - o < 0 || static_cast<int>(std::lround(std::pow(b, e))) != v - o) break;
              bases.push_back(b);
            }
            // A shorter list means that some term was no exact power, so this offset and exponent
            // are dropped.
            if (bases.size() != t.size()) continue;
            const auto d = Diffs(bases);
            const int hiStart = hardOnes ? 4 : 5, hiStep = hardOnes ? 4 : 3;
            if (bases[0] < 1 || bases[0] > hiStart || d[0] < 1 || d[0] > hiStep) continue;
            if (std::all_of(d.begin(), d.end(), [&](int x) { return x == d[0]; })) found = true, offsets.insert(o);
          }
        }
        ASSERT_TRUE(found) << ::testing::PrintToString(t);
      }
    }
    if (hardOnes) {
      // At least two offsets must turn up, which shows that the shift varies at Hard.
      EXPECT_GE(offsets.size(), 2u);
    }
  }
}

TEST(FindQuestions, TypeChoiceFollowsTheRatesOfEachDifficulty) {
  plat::Random::Seed(21);
  const int n = 40000;
  struct Case {
    CalGameHardType hard;
    // Expected share of each type, indexed by the type's numeric value.
    std::vector<double> share;
  } cases[] = {
      {CalGameHardType::VeryEasy, {0.5, 0.5}},
      {CalGameHardType::Easy, {0.25, 0.25, 0.125, 0.125, 0.125, 0.125}},
      {CalGameHardType::Normal, std::vector<double>(8, 0.125)},
      {CalGameHardType::Hard, std::vector<double>(8, 0.125)},
  };
  for (auto& c : cases) {
    std::map<int, int> count;
    for (int i = 0; i < n; ++i) ++count[static_cast<int>(FindQuesionMgr::ChooseType(c.hard))];
    // Together with the shares below, this shows that no type outside the list is ever drawn.
    EXPECT_EQ(count.size(), c.share.size()) << int(c.hard);
    for (size_t t = 0; t < c.share.size(); ++t)
      EXPECT_NEAR(count[static_cast<int>(t)] / double(n), c.share[t], 0.012) << int(c.hard) << " type " << t;
  }
}

TEST(FindQuestions, GetTypeClampsTheTopDrawToTheLastType) {
  // A list whose top rate equals the one before it can only end on max - 1 when the draw hits the top.
  plat::Random::Seed(2);
  for (int i = 0; i < 1000; ++i) {
    // With two rates and a max of 2, the result has to be 2 - 1 = 1 on each draw, neither 0 nor
    // the out-of-range 2.
    const int t = FindQuesionMgr::getType({0.0f, 0.0f}, 2);
    EXPECT_EQ(t, 1);
  }
}

}  // namespace
