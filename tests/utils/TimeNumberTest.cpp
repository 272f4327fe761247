/*
 * Checks the time texts, the local clock, short number texts, integer vectors and a set of small
 * helpers for flags, ids, dictionaries and angles. Fixed inputs sit on both sides of a limit where
 * one matters, so a changed comparison shows up. Two tests rest on moving sources: the clock test
 * allows a small difference between readings, and the id test seeds the random generator first.
 */
#include <cctype>
#include <chrono>
#include <ctime>
#include <set>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "utils/IntVector.h"
#include "utils/MyUtils.h"
#include "utils/UtilsNumber.h"
#include "utils/UtilsTime.h"

TEST(UtilsTime, ClockTexts) {
  struct Case {
    int64_t s;
    const char* mmss;
    const char* hhmmss;
  };
  // A negative time counts as zero. The minutes of the short form do not wrap at the hour: 3600 s
  // is "60:00" and 6000 s is "100:00", while the long form carries them into hours.
  const Case cases[] = {
      {-1, "00:00", "00:00:00"},    {0, "00:00", "00:00:00"},      {59, "00:59", "00:00:59"},
      {61, "01:01", "00:01:01"},    {599, "09:59", "00:09:59"},    {600, "10:00", "00:10:00"},
      {3599, "59:59", "00:59:59"},  {3600, "60:00", "01:00:00"},   {3661, "61:01", "01:01:01"},
      {6000, "100:00", "01:40:00"}, {36000, "600:00", "10:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtilsTime::GetMMSSString(c.s), c.mmss) << c.s;
    EXPECT_EQ(UtilsTime::GetHHMMSSString(c.s), c.hhmmss) << c.s;
    if (c.s >= 0) {
      EXPECT_EQ(UtilsTime::SecondToTimeFomat1(c.s), c.mmss) << c.s;
    }
  }
  EXPECT_EQ(UtilsTime::SecondToTimeFomat1(65), "01:05");
  // 3725 s is 62 minutes and 5 seconds; this form leaves the 62 in the minutes field and the hours
  // at 00.
  EXPECT_EQ(UtilsTime::SecondToTimeFomat2(3725), "00:62:05");
  EXPECT_EQ(UtilsTime::SecondToTimeFomat2(9), "00:00:09");
}

TEST(UtilsTime, TicksCountFromYearOneOnTheLocalClock) {
  // Local seconds since 1970 plus the 62,135,596,800 s from year 1 to 1970.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is added because the tested clock runs on local time; at UTC+8 it is 28800 s.
  const int64_t expected = static_cast<int64_t>(now) + local.tm_gmtoff + 62135596800LL;
  const int64_t got = UtilsTime::GetNowSecond();
  // The two clocks are read one after the other, so a second may tick over in between.
  EXPECT_LE(std::llabs(got - expected), 2);
  EXPECT_LE(std::llabs(UtilsTime::GetNowMilSecond() / 1000 - got), 2);

  std::string dt = UtilsTime::GetDateTimeString();
  // Starts at one because n underscores separate n + 1 parts.
  int parts = 1;
  for (char c : dt) {
    if (c == '_')
      ++parts;
    else
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << dt;
  }
  EXPECT_EQ(parts, 7) << dt;
  EXPECT_EQ(dt.substr(0, 4), std::to_string(local.tm_year + 1900));
}

TEST(UtilsNumber, ThousandsAboveOneThousand) {
  // Shortening starts strictly above 1000 and drops the remainder, so 1999 is "1K", not "2K".
  // Negative numbers are written in full.
  const std::pair<int64_t, const char*> cases[] = {{25, "25"},   {1000, "1000"}, {1001, "1K"},
                                                   {1999, "1K"}, {25400, "25K"}, {-5000, "-5000"}};
  for (auto [n, text] : cases) EXPECT_EQ(UtilsNumber::GetFormatNumber(n), text) << n;
}

TEST(IntVector, IntegerReadsTruncateTowardZero) {
  IntVector2 v(1.9f, -1.9f);
  EXPECT_EQ(v.x(), 1);
  // Rounding down would give -2 here, and -1 for the -0.5 below.
  EXPECT_EQ(v.y(), -1);
  EXPECT_FLOAT_EQ(v.ToVector2().x, 1.9f) << "storage keeps the float";
  IntVector4 w(1, 2, 3, 4);
  w.z(-7);
  EXPECT_EQ(w.z(), -7);
  EXPECT_EQ(IntVector3::ParseVector3(Vector3{2.5f, -0.5f, 3.0f}).y(), 0);
}

TEST(MyUtils, BitFlags) {
  EXPECT_TRUE(MyUtils::IsBit(6, 2));
  // Taken as a mask, 3 needs both of its bits: 6 & 3 is 2, so one is missing.
  EXPECT_FALSE(MyUtils::IsBit(6, 3));
  int s = 6;
  // The argument is the bit's value, not its position from zero: taking 2 from 6 (binary 110)
  // leaves 4 (100).
  MyUtils::SetBit(s, 2, false);
  EXPECT_EQ(s, 4);
  s = 6;
  // Setting a bit that is already set must change nothing, which adding or toggling would get
  // wrong.
  MyUtils::SetBit(s, 2, true);
  EXPECT_EQ(s, 6);
  s = 4;
  MyUtils::SetBit(s, 1, true);
  EXPECT_EQ(s, 5);
}

TEST(MyUtils, IdsLettersAndDictionaries) {
  plat::Random::Seed(7);
  std::string rid = MyUtils::SetRIdFromid("item", 6);
  // Four letters of "item", the '$' and six random letters.
  ASSERT_EQ(rid.size(), 11u);
  EXPECT_EQ(rid.substr(0, 5), "item$");
  for (char c : rid.substr(5)) EXPECT_TRUE(c >= 'a' && c <= 'z');
  EXPECT_EQ(MyUtils::GetIdFromRid(rid), "item");
  // The id ends at the first '$', not the last.
  EXPECT_EQ(MyUtils::GetIdFromRid("a$b$c"), "a");
  EXPECT_EQ(MyUtils::GetIdFromRid("plain"), "plain");

  // An index outside the alphabet is clamped to its nearest end; the flag picks lower case.
  EXPECT_EQ(MyUtils::GetUtil(-3, true), "a");
  EXPECT_EQ(MyUtils::GetUtil(99, false), "Z");
  std::set<std::string> seen;
  // With even draws, the chance that a given letter is missing after 500 is (25/26)^500, about 3
  // in a billion.
  for (int i = 0; i < 500; ++i) seen.insert(MyUtils::GetUtilRandom(false));
  EXPECT_EQ(seen.size(), 26u) << "every upper-case letter is drawn";

  std::map<std::string, std::string> d{{"k", "v"}};
  EXPECT_EQ(MyUtils::GetValueFromDictionaryString(d, "k", "def"), "v");
  EXPECT_EQ(MyUtils::GetValueFromDictionaryString(d, "x", "def"), "def");
  EXPECT_EQ(MyUtils::GetValueFromDictionaryString(nullptr, "k", "def"), "def");
  MyUtils::SetValueFromDictionaryString(d, "k", "w");
  MyUtils::SetValueFromDictionaryString(nullptr, "k", "w");
  EXPECT_EQ(d["k"], "w");
}

TEST(MyUtils, AnglesAndPoints) {
  EXPECT_TRUE(MyUtils::angleCompare(10, 14));
  // A difference of 4 degrees still matches and 5 does not.
  EXPECT_FALSE(MyUtils::angleCompare(10, 15));
  EXPECT_TRUE(MyUtils::angleCompare(358, 2)) << "across the 0/360 seam";
  EXPECT_TRUE(MyUtils::angleCompare(-1, 359));
  EXPECT_FALSE(MyUtils::angleCompare(0, 180));
  // The straight-line distance is the square root of 3, about 1.732, so it falls between the two
  // tolerances; each axis alone differs by just 1.
  EXPECT_TRUE(MyUtils::isEqual(Vector3{0, 0, 0}, Vector3{1, 1, 1}, 1.8f));
  EXPECT_FALSE(MyUtils::isEqual(Vector3{0, 0, 0}, Vector3{1, 1, 1}, 1.7f));
  EXPECT_TRUE(MyUtils::isEqual(Vector2{0, 0}, Vector2{3, 4}, 5.01f));
  // The distance is exactly 5, so the tolerance itself is excluded.
  EXPECT_FALSE(MyUtils::isEqual(Vector2{0, 0}, Vector2{3, 4}, 5.0f));
}
