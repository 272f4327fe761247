/*
 * Reads the system clock once per call and shifts it to local time, and turns second counts into
 * padded text. Now takes the reading. GetNowTicks rebases it to year 1, and the second and
 * millisecond getters only divide that result, while GetDateTimeString prints the calendar fields
 * directly. No state is kept between calls.
 */
#include "utils/UtilsTime.h"

#include <chrono>
#include <ctime>

namespace {

// Seconds from 0001-01-01 to 1970-01-01 (proleptic Gregorian calendar).
constexpr int64_t kEpochSeconds = 62135596800LL;

struct LocalNow {
  std::tm tm{};
  int64_t unixSeconds = 0;
  int64_t subTicks = 0;  // 100 ns units within the second
};

LocalNow Now() {
  LocalNow n;
  auto now = std::chrono::system_clock::now();
  auto ticks =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(now.time_since_epoch())
          .count();
  n.unixSeconds = ticks / 10000000;
  n.subTicks = ticks % 10000000;
  // Division truncates toward zero, so a clock before 1970 leaves a negative remainder: -1 tick
  // becomes second -1 with subTicks 9999999.
  if (n.subTicks < 0) {
    n.subTicks += 10000000;
    n.unixSeconds -= 1;
  }
  std::time_t t = static_cast<std::time_t>(n.unixSeconds);
  localtime_r(&t, &n.tm);
  return n;
}

std::string Pad2(int64_t v, bool pad) { return (pad ? "0" : "") + std::to_string(v); }

}  // namespace

int64_t UtilsTime::GetNowTicks() {
  LocalNow n = Now();
  // tm_gmtoff includes daylight saving, so the result jumps when the local offset changes.
  return (n.unixSeconds + n.tm.tm_gmtoff + kEpochSeconds) * 10000000 + n.subTicks;
}

int64_t UtilsTime::GetNowSecond() { return GetNowTicks() / 10000000; }

int64_t UtilsTime::GetNowMilSecond() { return GetNowTicks() / 10000; }

std::string UtilsTime::GetMMSSString(int64_t second) {
  // SecondToTimeFomat1 does not screen negatives itself.
  if (second < 0) return "00:00";
  return SecondToTimeFomat1(second);
}

std::string UtilsTime::GetHHMMSSString(int64_t second) {
  if (second < 0) return "00:00:00";
  int64_t h = second / 3600, m = (second % 3600) / 60, s = second % 60;
  // 35999 is 9:59:59, the last count with a one-digit hour.
  return Pad2(h, second <= 35999) + ":" + Pad2(m, m <= 9) + ":" + Pad2(s, s <= 9);
}

std::string UtilsTime::SecondToTimeFomat1(int64_t second) {
  int64_t m = second / 60, s = second % 60;
  return Pad2(m, second < 600) + ":" + Pad2(s, s <= 9);
}

std::string UtilsTime::SecondToTimeFomat2(int64_t second) {
  int64_t m = second / 60, s = second % 60;
  return "00:" + Pad2(m, m < 10) + ":" + Pad2(s, s < 10);
}

std::string UtilsTime::GetDateTimeString() {
  LocalNow n = Now();
  // All fields come from one reading, so the milliseconds belong to the printed second.
  const std::tm& t = n.tm;
  return std::to_string(t.tm_year + 1900) + "_" + std::to_string(t.tm_mon + 1) + "_" + std::to_string(t.tm_mday) + "_" +
         std::to_string(t.tm_hour) + "_" + std::to_string(t.tm_min) + "_" + std::to_string(t.tm_sec) + "_" +
         std::to_string(n.subTicks / 10000);
}
