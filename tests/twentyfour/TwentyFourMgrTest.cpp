/*
 * Checks a solver that joins four integers with +, -, * and exact division to reach 24. Some tests
 * pin literal expressions, step results and log lines. The broadest one sends every hand of 1 to
 * 10 through both TwentyFourMgr and Reference, a plain search defined here, and wants the same
 * verdict and the same text. As a hand can have several solutions, this fixes the search order as
 * well as the arithmetic. Dealing draws on the shared plat::Random, so its test seeds that first.
 */
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "tests/support/LogCapture.h"
#include "twentyfour/TwentyFourMgr.h"

namespace {

// A plain rendering of the search order: every ordering (repeats included), every triple, every shape, in
// floats; the text is built only for the accepted candidate, by its own formatter.
class Reference {
 public:
  // Returns the first hit in a fixed nesting: ordering, then operators, then shape. Changing that
  // nesting changes which text is expected. Failure leaves "error" in text, as the manager does.
  static bool Try24(int a, int b, int c, int d, std::string& text) {
    // Rows are in lexicographic order, and their position matters because the first hit wins.
    // Equal numbers are not skipped, so 6 6 6 6 is tried 24 times; the repeats cannot alter which
    // text comes first.
    static const int order[24][4] = {
        {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1}, {1, 0, 2, 3}, {1, 0, 3, 2},
        {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0}, {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 1, 3, 0},
        {2, 3, 0, 1}, {2, 3, 1, 0}, {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0}};
    const int v[4] = {a, b, c, d};
    for (auto& o : order) {
      const int e = v[o[0]], f = v[o[1]], g = v[o[2]], h = v[o[3]];
      for (int i = 0; i < 216; ++i) {
        // i is read as three base-6 digits with op3 changing fastest: i = 100 gives op1 = 2, op2 =
        // 4 and op3 = 4.
        const int op1 = i / 36, op2 = (i % 36) / 6, op3 = i % 6;
        for (int shape = 1; shape <= 5; ++shape) {
          // Exact comparison is fine here: division passes only without a remainder, so hands of
          // small numbers stay whole throughout and never round.
          if (Value(e, f, g, h, op1, op2, op3, shape) == 24.0f) {
            text = Text(e, f, g, h, op1, op2, op3, shape);
            return true;
          }
        }
      }
    }
    text = "error";
    return false;
  }

 private:
  // The flag is separate from the value because -1, the value of a failed step, is also a genuine
  // result, as in 3-4.
  struct V {
    float v;
    bool ok;
  };
  // One step on x and y. Methods 2 and 5 are subtraction and division with the operands swapped,
  // and a failed operand fails the whole step, so failure travels up to Value.
  static V S(V x, V y, int m) {
    if (!x.ok || !y.ok) return {-1, false};
    switch (m) {
      case 0: return {x.v + y.v, true};
      case 1: return {x.v - y.v, true};
      case 2: return {y.v - x.v, true};
      case 3: return {x.v * y.v, true};
      // Division must come out even: 96/4 leaves 0 and gives 24, while 7/2 leaves 1 and fails. A
      // zero divisor is refused before fmod is reached.
      case 4: return (y.v == 0 || std::fmod(x.v, y.v) != 0) ? V{-1, false} : V{x.v / y.v, true};
      default: return (x.v == 0 || std::fmod(y.v, x.v) != 0) ? V{-1, false} : V{y.v / x.v, true};
    }
  }
  // The five shapes are all the ways to bracket four numbers in a row. In each of them o1 joins e
  // to what follows, o2 sits between f and g, and o3 between g and h.
  static float Value(int e, int f, int g, int h, int o1, int o2, int o3, int shape) {
    const V E{float(e), true}, F{float(f), true}, G{float(g), true}, H{float(h), true};
    V r;
    switch (shape) {
      case 1: r = S(S(S(E, F, o1), G, o2), H, o3); break;
      case 2: r = S(S(E, F, o1), S(G, H, o3), o2); break;
      case 3: r = S(S(E, S(F, G, o2), o1), H, o3); break;
      case 4: r = S(E, S(S(F, G, o2), H, o3), o1); break;
      default: r = S(E, S(F, S(G, H, o3), o2), o1); break;
    }
    // Any value other than 24 would do for failure, since the caller only tests for 24.
    return r.ok ? r.v : -1.0f;
  }
  // Sums and differences are bracketed as a whole, products and quotients around each operand. So
  // 1+2 becomes "(1+2)", adding 3 gives "((1+2)+3)", and multiplying by 4 gives "(((1+2)+3))*(4)".
  static std::string T(const std::string& l, const std::string& r, int m) {
    switch (m) {
      case 0: return "(" + l + "+" + r + ")";
      case 1: return "(" + l + "-" + r + ")";
      case 2: return "(" + r + "-" + l + ")";
      case 3: return "(" + l + ")*(" + r + ")";
      case 4: return "(" + l + ")/(" + r + ")";
      default: return "(" + r + ")/(" + l + ")";
    }
  }
  // Must use the same shape numbers and operator positions as Value; otherwise the text would
  // describe a different calculation from the one that reached 24.
  static std::string Text(int e, int f, int g, int h, int o1, int o2, int o3, int shape) {
    const std::string E = std::to_string(e), F = std::to_string(f), G = std::to_string(g), H = std::to_string(h);
    switch (shape) {
      case 1: return T(T(T(E, F, o1), G, o2), H, o3);
      case 2: return T(T(E, F, o1), T(G, H, o3), o2);
      case 3: return T(T(E, T(F, G, o2), o1), H, o3);
      case 4: return T(E, T(T(F, G, o2), H, o3), o1);
      default: return T(E, T(F, T(G, H, o3), o2), o1);
    }
  }
};

TEST(TwentyFourMgr, FirstSolutionTexts) {
  LogCapture log;
  struct {
    std::array<int, 4> hand;
    const char* text;
  } cases[] = {
      {{1, 2, 3, 4}, "(((1+2)+3))*(4)"},
      {{6, 6, 6, 6}, "(((6+6)+6)+6)"},
      {{4, 4, 10, 10}, "(((10)*(10)-4))/(4)"},
  };
  for (auto& c : cases) {
    std::string expr;
    EXPECT_TRUE(TwentyFourMgr::inst().Try24(c.hand[0], c.hand[1], c.hand[2], c.hand[3], expr));
    EXPECT_EQ(expr, c.text);
  }
  // A solved hand logs nothing, which the dealing test relies on when it solves a hand again
  // before reading the last line.
  EXPECT_TRUE(log.Lines().empty());
}

// 3 3 8 8 works only as 8/(3-8/3), and 1 5 5 5 only as 5*(5-1/5). Both need an inexact division on
// the way, so the solver has to refuse them.
TEST(TwentyFourMgr, UnsolvableHandsGiveErrorAndLogTheHand) {
  struct {
    std::array<int, 4> hand;
    const char* logged;
  } cases[] = {
      {{1, 1, 1, 1}, "1|1|1|1"},
      {{3, 3, 8, 8}, "3|3|8|8"},  // solvable only through fractions
      {{1, 5, 5, 5}, "1|5|5|5"},
      {{10, 10, 10, 10}, "10|10|10|10"},
  };
  for (auto& c : cases) {
    // A new capture for each hand, so exactly two lines are expected: the hand, then "error".
    LogCapture log;
    std::string expr = "stale";
    EXPECT_FALSE(TwentyFourMgr::inst().Try24(c.hand[0], c.hand[1], c.hand[2], c.hand[3], expr));
    EXPECT_EQ(expr, "error");
    ASSERT_EQ(log.Lines().size(), 2u) << c.logged;
    EXPECT_EQ(log.Lines()[0], std::make_pair(plat::LogType::Warning, std::string(c.logged)));
    EXPECT_EQ(log.Lines()[1], std::make_pair(plat::LogType::Warning, std::string("error")));
  }
}

// An empty side text means the number itself is printed, and "Abandoned" on either side abandons
// the step. -3+2 is really -1, the value abandoned steps also return, so only the text tells the
// two apart.
TEST(TwentyFourMgr, ResultOfSteps) {
  struct {
    float x, y;
    int method;
    const char *left, *right;
    float value;
    const char* text;
  } cases[] = {
      {7, 2, 4, "", "", -1, "Abandoned"},  // inexact division
      {0, 5, 4, "", "", 0, "(0)/(5)"},
      {0, 5, 5, "", "", -1, "Abandoned"},  // y / 0
      {5, 0, 4, "", "", -1, "Abandoned"},
      {3, 4, 0, "Abandoned", "", -1, "Abandoned"},
      {3, 4, 0, "", "Abandoned", -1, "Abandoned"},
      {-3, 2, 0, "", "", -1, "(-3+2)"},
      {3, 10, 1, "L", "", -7, "(L-10)"},
      {3, 10, 2, "L", "", 7, "(10-L)"},
      {-4, 6, 3, "", "R", -24, "(-4)*(R)"},
      {-6, 3, 4, "", "", -2, "(-6)/(3)"},
      {4, 96, 5, "", "X", 24, "(X)/(4)"},
      {1, 2, 6, "", "", -1, "Abandoned"},  // no such method
  };
  for (auto& c : cases) {
    std::string expr = "stale";
    float v = TwentyFourMgr::inst().ResultOf(c.x, c.y, c.method, expr, c.left, c.right);
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(expr, c.text);
  }
}

TEST(TwentyFourMgr, EveryHandMatchesThePlainSearch) {
  LogCapture log;  // keeps the unsolvable hands' warnings off stderr
  auto& mgr = TwentyFourMgr::inst();
  int accepted = 0;
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 10; ++b)
      for (int c = 1; c <= 10; ++c)
        for (int d = 1; d <= 10; ++d) {
          std::string got, want;
          const bool ok = mgr.Try24(a, b, c, d, got);
          ASSERT_EQ(ok, Reference::Try24(a, b, c, d, want)) << a << b << c << d;
          ASSERT_EQ(got, want) << a << " " << b << " " << c << " " << d;
          accepted += ok;
        }
  // Guards against empty agreement: two searches that refused every hand would match too.
  EXPECT_GT(accepted, 0);
  // Zero, negatives and values beyond the exact-integer range (searched step by step in floats).
  const std::array<int, 4> odd[] = {{0, 0, 0, 0},     {-3, 0, 8, 3},     {-24, 0, 1, 1}, {64, 64, 64, 64},
                                    {65, 41, 1, 1},   {100, 76, 1, 1},   {-1, 25, 1, 1}, {48, 2, 1, 1},
                                    {200, 100, 2, 3}, {1000, 976, 7, 7}, {300, 5, 5, 5}};
  // With large numbers rounding depends on the order of steps. 1000*976*7*7 is 47,824,000, above
  // 2^24, where a float no longer holds every integer, so both searches must compute in the same
  // sequence.
  for (auto& h : odd) {
    std::string got, want;
    EXPECT_EQ(mgr.Try24(h[0], h[1], h[2], h[3], got), Reference::Try24(h[0], h[1], h[2], h[3], want));
    EXPECT_EQ(got, want) << h[0] << " " << h[1] << " " << h[2] << " " << h[3];
  }
}

TEST(TwentyFourMgr, TryEachKeepsItsOrdering) {
  LogCapture log;
  auto& mgr = TwentyFourMgr::inst();
  // 1 1 2 7 has no solution as ordered; Try24 finds one in its third ordering, acbd.
  std::string expr = "stale";
  // TryEach keeps the numbers in the order given and tries only operators and shapes, so swapping
  // the middle two by hand is what makes it succeed below.
  EXPECT_FALSE(mgr.TryEach(1, 1, 2, 7, expr));
  EXPECT_EQ(expr, "error");
  std::string first;
  EXPECT_TRUE(mgr.Try24(1, 1, 2, 7, first));
  EXPECT_EQ(first, "((1+2))*((1+7))");
  EXPECT_TRUE(mgr.TryEach(1, 2, 1, 7, expr));
  EXPECT_EQ(expr, first);
}

TEST(TwentyFourMgr, DealsOnlySolvableHandsInRange) {
  LogCapture log;
  auto& mgr = TwentyFourMgr::inst();
  // A fixed seed makes the deals repeatable, so the first 20 can be replayed below.
  plat::Random::Seed(2024);
  std::vector<std::vector<int>> first;
  for (int k = 0; k < 300; ++k) {
    // Cleared for each deal, so the last line checked belongs to this deal and not an earlier one.
    log.Clear();
    TwentyFourData qd = mgr.GetNewRandomLvl();
    ASSERT_EQ(qd.nums.size(), 4u);
    for (int v : qd.nums) ASSERT_TRUE(v >= 1 && v <= 10) << v;
    std::string expr;
    ASSERT_TRUE(mgr.Try24(qd.nums[0], qd.nums[1], qd.nums[2], qd.nums[3], expr));
    // The accepted deal's text is the last error line; rejected draws log their hand and "error" before it.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), std::make_pair(plat::LogType::Error, expr));
    if (k < 20) first.push_back(qd.nums);
  }
  // Rejected draws use up random numbers as well, so equal hands here mean that the retries repeat
  // too.
  plat::Random::Seed(2024);
  for (auto& nums : first) EXPECT_EQ(mgr.GetNewRandomLvl().nums, nums);

  TwentyFourData reused;
  // Five old numbers have to be replaced, not added to, leaving four.
  reused.nums = {1, 1, 1, 1, 9};
  mgr.setRandomQd(reused);
  EXPECT_EQ(reused.nums.size(), 4u);
}

TEST(TwentyFourMgr, OperatorTextsAndShortRecords) {
  LogCapture log;
  auto& mgr = TwentyFourMgr::inst();
  EXPECT_EQ(mgr.GetOpText(0), "+");
  EXPECT_EQ(mgr.GetOpText(1), "-");
  EXPECT_EQ(mgr.GetOpText(2), "x");
  EXPECT_EQ(mgr.GetOpText(3), "÷");
  EXPECT_EQ(mgr.GetOpText(4), "");
  EXPECT_EQ(mgr.GetOpText(-1), "");
  EXPECT_EQ(mgr.Count, 4);
  EXPECT_EQ(mgr.zone.x(), 1);
  EXPECT_EQ(mgr.zone.y(), 10);
  TwentyFourData shortQd;
  shortQd.nums = {1, 2, 3};
  // A record with only three numbers is refused, even though 1, 2 and 3 are in range.
  EXPECT_FALSE(mgr.isRightQd(shortQd));
  TwentyFourData qd;
  qd.nums = {1, 2, 3, 4};
  EXPECT_TRUE(mgr.isRightQd(qd));
  EXPECT_EQ(log.Lines().back(), std::make_pair(plat::LogType::Error, std::string("(((1+2)+3))*(4)")));
}

}  // namespace
