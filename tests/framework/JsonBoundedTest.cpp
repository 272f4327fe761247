// Documents from outside are refused when nested too deep, while being parsed: nothing builds, prints or walks
// them afterwards.
#include <string>

#include <gtest/gtest.h>

#include "framework/data/UtilsJson.h"
#include "platform/JsonBounded.h"

namespace {
std::string Nested(int depth, char open, char close, const std::string& inner = "1") {
  return std::string(depth, open) + inner + std::string(depth, close);
}
}  // namespace

TEST(JsonBounded, DepthLimitWhileParsing) {
  struct Case {
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {R"({"a":[1,{"b":2}]})", true},
      {Nested(plat::kMaxJsonDepth, '[', ']'), true},
      {Nested(plat::kMaxJsonDepth + 1, '[', ']'), false},
      {Nested(200000, '[', ']'), false},  // 400 KB of brackets: once a crash in the serializer
      {"{\"k\":" + Nested(100000, '[', ']') + "}", false},
      {"[1,2", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::string why;
    nlohmann::json doc = plat::ParseJsonBounded(c.text, &why);
    EXPECT_EQ(!doc.is_discarded(), c.accepted) << c.text.substr(0, 40);
    if (!c.accepted) {
      EXPECT_FALSE(why.empty());
    }
  }
  std::string why;
  EXPECT_FALSE(UtilsJson::Parse(Nested(50000, '[', ']'), &why));
  EXPECT_NE(why.find("nested deeper"), std::string::npos) << why;
  EXPECT_TRUE(UtilsJson::Parse(R"({"x":1})"));
}
