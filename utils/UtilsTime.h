// Clock readings on the local wall clock, and the time texts shown on screen.
#pragma once
#include <cstdint>
#include <string>

class UtilsTime {
 public:
  // Ticks are 100 ns units counted from midnight of 1 January of year 1, local time.
  static int64_t GetNowTicks();
  // Whole seconds of the local wall clock (ticks / 10,000,000).
  static int64_t GetNowSecond();
  // Whole milliseconds of the local wall clock (ticks / 10,000).
  static int64_t GetNowMilSecond();

  // "MM:SS"; minutes unpadded once they reach 10 (6000 gives 100:00); "00:00" for a negative count.
  static std::string GetMMSSString(int64_t second);
  // "HH:MM:SS"; "00:00:00" for a negative count.
  static std::string GetHHMMSSString(int64_t second);
  // "MM:SS" for a non-negative count.
  static std::string SecondToTimeFomat1(int64_t second);
  // "00:" + whole minutes (not reduced modulo 60) + ":" + seconds, e.g. 3725 gives 00:62:05.
  static std::string SecondToTimeFomat2(int64_t second);
  // Now as year_month_day_hour_minute_second_millisecond without leading zeros (2024_3_7_9_5_2_41).
  static std::string GetDateTimeString();
};
