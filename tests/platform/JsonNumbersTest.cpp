/*
 * Checks that JsonToIntegral cuts fractions toward zero and refuses strings, booleans and numbers
 * the target type cannot hold.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/JsonNumbers.h"

TEST(JsonNumbers, IntegersFromOutsideTextAreRangeChecked) {
  using J = nlohmann::ordered_json;
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"7", true, 7},
      {"-7", true, -7},
      {"2.9", true, 2},
      {"-2.9", true, -2},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"1e100", false, 0},
      {"-1e100", false, 0},
      {"18446744073709551615", false, 0},
      {"\"7\"", false, 0},
      {"true", false, 0},
  };
  for (const auto& c : cases) {
    // No row expects -99, so finding it afterwards shows that nothing was written.
    int out = -99;
    EXPECT_EQ(plat::JsonToIntegral(J::parse(c.text), out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.value : -99) << c.text << ": a refused value leaves the field alone";
  }
  int64_t big = 0;
  EXPECT_TRUE(plat::JsonToIntegral(J::parse("9223372036854775807"), big));
  // 9.3e18 is parsed as a double and lies just above the int64_t maximum of about 9.22e18.
  EXPECT_FALSE(plat::JsonToIntegral(J::parse("9.3e18"), big));
  unsigned u = 5;
  EXPECT_FALSE(plat::JsonToIntegral(J::parse("-1"), u));
  EXPECT_EQ(u, 5u);
}
