/*
 * Checks exact arithmetic on FenShu values, where num holds a whole number and fenzi over fenmu a
 * fraction. Tables of literal operands go through the FenShuMgr operations, and ExpectFields
 * compares the three result fields one by one, labelled with the case. Further tests cover results
 * that overwrite an operand, results outside int, pooled objects and the scratch members. Log
 * lines are counted by a LogCapture, which has to exist before the call it observes. The pool is a
 * shared singleton, so its test empties the FenShu pool before and after use.
 */
#include <climits>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "twentyfour/FenShuMgr.h"
#include "utils/ObjectPoolManager.h"

namespace {

// Compares fields, not values: 2/4 would fail against 1/2, which is how the tests insist on normal
// form.
void ExpectFields(const FenShu& f, int num, int fenzi, int fenmu, const std::string& what) {
  EXPECT_EQ(f.num, num) << what;
  EXPECT_EQ(f.fenzi, fenzi) << what;
  EXPECT_EQ(f.fenmu, fenmu) << what;
}

std::string Show(const FenShu& f) {
  return "(" + std::to_string(f.num) + "," + std::to_string(f.fenzi) + "," + std::to_string(f.fenmu) + ")";
}

// op is cast to TFOpType: 0 adds, 1 subtracts, 2 multiplies, and the table expects 3 and 7 alike
// to divide.
struct ArithCase {
  int op;
  FenShu n1, n2, want;
};

TEST(FenShuMgr, ArithmeticGivesNormalForm) {
  // Wanted values are fully reduced, for example 7/2 divided by -7/4 is -28/14, so num is -2 and
  // the fraction is cleared. In the last row the denominators multiply to about 4.6e18, far beyond
  // int, yet 2/2147483646 reduces to 1/1073741823, which fits.
  const ArithCase cases[] = {
      {0, {0, 1, 2}, {0, 1, 2}, {1, 0, 0}},  // halves add up to a whole
      {1, {0, 1, 2}, {0, 1, 2}, {0, 0, 0}},  // and cancel to zero
      {0, {0, 1, 3}, {0, 1, 6}, {0, 1, 2}},
      {1, {0, 1, 3}, {0, 1, 2}, {0, -1, 6}},  // sign on the numerator
      {0, {3, 0, 0}, {0, 1, 2}, {0, 7, 2}},   // improper fractions stay improper
      {1, {2, 0, 0}, {5, 0, 0}, {-3, 0, 0}},
      {2, {0, 2, 3}, {3, 0, 0}, {2, 0, 0}},
      {2, {0, -2, 3}, {0, -3, 4}, {0, 1, 2}},
      {2, {0, 0, 0}, {0, 5, 7}, {0, 0, 0}},
      {3, {6, 0, 0}, {4, 0, 0}, {0, 3, 2}},
      {3, {-6, 0, 0}, {4, 0, 0}, {0, -3, 2}},
      {3, {4, 0, 0}, {-6, 0, 0}, {0, -2, 3}},  // the divisor's sign moves to the numerator
      {3, {0, 7, 2}, {0, -7, 4}, {-2, 0, 0}},
      {3, {5, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // division by zero gives 0
      {3, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}},
      {7, {6, 0, 0}, {4, 0, 0}, {0, 3, 2}},   // any other op divides
      {0, {0, 2, -4}, {1, 0, 0}, {0, 1, 2}},  // operands need not be normalised
      {0, {9, 0, 5}, {0, 3, 0}, {9, 0, 0}},   // a zero numerator or denominator means whole num
      // Intermediates beyond 32 bits are fine when the result fits.
      {2, {0, 46341, 2}, {0, 2, 46341}, {1, 0, 0}},
      {0, {0, 1, 2147483646}, {0, 1, 2147483646}, {0, 1, 1073741823}},
  };
  auto& m = FenShuMgr::inst();
  for (const auto& c : cases) {
    const std::string what = "op " + std::to_string(c.op) + " " + Show(c.n1) + " " + Show(c.n2);
    // Starts with non-zero junk so that a field Control failed to write would show, even where
    // zeros are wanted.
    FenShu ret{11, 22, 33};
    FenShu& r = m.Control(c.n1, c.n2, static_cast<TFOpType>(c.op), ret);
    EXPECT_EQ(&r, &ret) << what;
    ExpectFields(ret, c.want.num, c.want.fenzi, c.want.fenmu, what);
  }
}

TEST(FenShuMgr, ResultMayBeAnOperand) {
  auto& m = FenShuMgr::inst();
  FenShu a{0, 1, 2}, b{0, 1, 3};
  // The result is also an operand here, so writing it before both inputs are read would spoil the
  // sum. 1/2 + 1/3 gives 5/6, and 1/3 divided by 5/6 is then 6/15, or 2/5.
  m.add(a, b, a);
  ExpectFields(a, 0, 5, 6, "a += b");
  m.div(b, a, b);
  ExpectFields(b, 0, 2, 5, "b /= a");
  ExpectFields(a, 0, 5, 6, "a untouched");
}

TEST(FenShuMgr, OutOfRangeResultIsZeroAndLogged) {
  LogCapture log;
  FenShu ret{1, 2, 3};
  // 65536 * 65536 is 2^32, which no int can hold; the old contents of ret must be replaced by
  // zeros, not kept.
  FenShuMgr::inst().mul(FenShu{65536, 0, 0}, FenShu{65536, 0, 0}, ret);
  ExpectFields(ret, 0, 0, 0, "2^32");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].first, plat::LogType::Error);
  FenShuMgr::inst().sub(FenShu{INT_MIN, 0, 0}, FenShu{1, 0, 0}, ret);
  ExpectFields(ret, 0, 0, 0, "INT_MIN - 1");
}

TEST(FenShuMgr, DirectNormalisesInPlace) {
  struct {
    FenShu in, want;
  } cases[] = {
      {{0, 4, -6}, {0, -2, 3}}, {{0, -5, -10}, {0, 1, 2}}, {{0, 6, 3}, {2, 0, 0}},
      {{0, -6, -6}, {1, 0, 0}}, {{3, 0, 7}, {3, 0, 0}},    {{3, 7, 0}, {3, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},   {{5, 1, 2}, {5, 1, 2}},  // a fraction keeps the whole part it shows in front
  };
  for (auto& c : cases) {
    // Works on a copy, so the label can still show the input. 4/-6 loses the common factor 2 and
    // moves its sign up to become -2/3, while 6/3 turns into the whole number 2.
    FenShu f = c.in;
    FenShuMgr::inst().direct(f);
    ExpectFields(f, c.want.num, c.want.fenzi, c.want.fenmu, Show(c.in));
  }
}

TEST(FenShuMgr, IsSameComparesNormalFormsWithoutChangingArguments) {
  auto& m = FenShuMgr::inst();
  // 48/2 equals 24 only after reduction, and b must still read 48/2 afterwards, so the reduction
  // may not touch the arguments.
  const FenShu a{24, 0, 0}, b{0, 48, 2};
  EXPECT_TRUE(m.IsSame(a, b));
  ExpectFields(b, 0, 48, 2, "b unchanged");
  EXPECT_TRUE(m.IsSame(FenShu{0, 1, 2}, FenShu{0, -2, -4}));
  EXPECT_FALSE(m.IsSame(FenShu{0, 1, 2}, FenShu{0, -1, 2}));
  EXPECT_FALSE(m.IsSame(FenShu{1, 0, 0}, FenShu{0, 1, 2}));
}

TEST(FenShuMgr, WholeZeroAndConversion) {
  auto& m = FenShuMgr::inst();
  // With fenzi or fenmu at zero, num alone decides: {0,0,5} is zero but {7,0,3} is 7.
  EXPECT_TRUE(m.isZero(FenShu{0, 0, 0}));
  EXPECT_TRUE(m.isZero(FenShu{0, 0, 5}));
  EXPECT_FALSE(m.isZero(FenShu{0, 3, 5}));
  EXPECT_FALSE(m.isZero(FenShu{7, 0, 3}));
  EXPECT_TRUE(m.isZhengShu(FenShu{7, 3, 0}));
  EXPECT_FALSE(m.isZhengShu(FenShu{7, 3, 5}));

  // A whole number moves into the fraction as -4/1 with num cleared; 1 3/5 already has a fraction
  // and stays as it is.
  FenShu w{-4, 0, 0}, fr{1, 3, 5};
  m.numToFenShu(w);
  m.numToFenShu(fr);
  ExpectFields(w, 0, -4, 1, "whole");
  ExpectFields(fr, 1, 3, 5, "fraction left alone");
  FenShu c;
  m.copy(c, fr);
  ExpectFields(c, 1, 3, 5, "copy");
}

TEST(FenShuMgr, DivisorsAndMultiples) {
  auto& m = FenShuMgr::inst();
  // The result is the least common multiple, 12 for 4 and 6, whatever the name suggests.
  EXPECT_EQ(m.maxCommonMultiple(4, 6), 12);
  EXPECT_EQ(m.maxCommonMultiple(1, 7), 7);
  EXPECT_EQ(m.maxCommonMultiple(5, 5), 5);
  // The greatest common divisor comes out positive for a negative argument, and with a zero it is
  // the other number.
  EXPECT_EQ(m.maxGongYueShu(-12, 18), 6);
  EXPECT_EQ(m.maxGongYueShu(0, 5), 5);
  EXPECT_EQ(m.maxGongYueShu(7, 13), 1);
}

TEST(FenShuMgr, NewFenShuReusesPooledObjects) {
  auto& m = FenShuMgr::inst();
  auto& pool = ObjectPoolManager::inst();
  const auto key = ObjectPoolManager::KeyOf<FenShu>();
  // Empties the pool first, so that the used counts and the reuse check do not depend on earlier
  // tests.
  pool.CleanAllObjs<FenShu>();
  auto a = m.newFenShu(1, 2, 3, true);
  EXPECT_EQ(pool.UsedCount(key), 1u);
  pool.ReturnPool(a);
  auto b = m.newFenShu(FenShu{7, 0, 0}, true);
  EXPECT_EQ(b.get(), a.get());
  ExpectFields(*b, 7, 0, 0, "pooled object takes the new fields");
  // Passing false bypasses the pool: the used count stays at 1, for b alone.
  auto c = m.newFenShu(4, 5, 6, false);
  EXPECT_NE(c.get(), a.get());
  ExpectFields(*c, 4, 5, 6, "allocated");
  EXPECT_EQ(pool.UsedCount(key), 1u);
  pool.CleanAllObjs<FenShu>();
}

TEST(FenShuMgr, ScratchNumbersAndDebugLine) {
  FenShuMgr m;  // a fresh manager, so the lazily made scratch numbers can be observed
  EXPECT_FALSE(m.f1);
  EXPECT_TRUE(m.fsTemp && m.fsTemp2);
  FenShu ret;
  // f1 and f2 appear with the first Control, whereas fsTemp and fsTemp2 exist from construction.
  m.Control(FenShu{1, 0, 0}, FenShu{2, 0, 0}, TFOpType::Sub, ret);
  EXPECT_TRUE(m.f1 && m.f2);
  ExpectFields(ret, -1, 0, 0, "1 - 2");

  FenShuMgr direct;  // an operation called before any Control still works
  direct.mul(FenShu{0, 1, 2}, FenShu{4, 0, 0}, ret);
  ExpectFields(ret, 2, 0, 0, "mul without Control");

  LogCapture log;
  m.DebugFS(FenShu{1, 3, 4});
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].first, plat::LogType::Error);
  EXPECT_EQ(log.Lines()[0].second, "1|3/4");
}

}  // namespace
