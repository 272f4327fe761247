/*
 * Checks the text helpers for file names, number parsing, encodings, folder listings and escape
 * sequences, plus one component helper. Many checks run through tables or loops that print the
 * input on failure, so the failing row can be told from the message. Bad input is expected to give
 * a neutral result, such as zero or an empty value, instead of an exception. The encoding test
 * also counts the errors logged on the way.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "utils/MyUtils.h"
#include "utils/UtilsString.h"
#include "utils/UtilsUnicode.h"

namespace fs = std::filesystem;

TEST(UtilsString, SuffixAndFileNameForms) {
  // A suffix runs from the last dot and includes it. Without a dot there is none, and the removing
  // and replacing forms leave the name as it is.
  EXPECT_EQ(UtilsString::GetSuffix("archive.tar.gz"), ".gz");
  EXPECT_EQ(UtilsString::GetSuffix("noext"), "");
  EXPECT_EQ(UtilsString::RemoveSuffix("a.txt.txt"), "a") << "every occurrence of the suffix goes";
  EXPECT_EQ(UtilsString::RemoveSuffix("plain"), "plain");
  EXPECT_EQ(UtilsString::SuffixToOther("d/x.png", ".jpg"), "d/x.jpg");
  EXPECT_EQ(UtilsString::SuffixToOther("nodot", ".jpg"), "nodot");
  // Both slash kinds separate folders, and the last one of either kind decides where the name
  // starts.
  EXPECT_EQ(UtilsString::GetFileName("a/b\\c.txt"), "c.txt");
  EXPECT_EQ(UtilsString::GetFileName("c.txt"), "c.txt");
  EXPECT_EQ(UtilsString::GetFileNameNoSuffix("a/b/c.tar.gz"), "c.tar");
  EXPECT_EQ(UtilsString::GetPath("a/b/c.txt"), "a/b");
  EXPECT_EQ(UtilsString::GetPath("a\\b\\c.txt"), "a\\b");
}

TEST(UtilsString, NumberParsingGivesZeroForBadText) {
  struct Case {
    const char* text;
    int i;
    int64_t l;
    float f;
  };
  // Parsing is all or nothing: "12abc" gives 0, not 12, and "1.5" is no integer. Surrounding
  // blanks and a plus sign are accepted. 2147483648 is one past the 32-bit maximum, so only the
  // int result falls to 0; 1e400 exceeds a float and gives 0, not infinity.
  const Case cases[] = {
      {"42", 42, 42, 42.0f},
      {" -7 ", -7, -7, -7.0f},
      {"+3", 3, 3, 3.0f},
      {"abc", 0, 0, 0.0f},
      {"", 0, 0, 0.0f},
      {"1.5", 0, 0, 1.5f},
      {"2147483648", 0, 2147483648LL, 2147483648.0f},
      {"12abc", 0, 0, 0.0f},
      {"1e400", 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtilsString::ToInt(c.text), c.i) << c.text;
    EXPECT_EQ(UtilsString::ToLong(c.text), c.l) << c.text;
    EXPECT_FLOAT_EQ(UtilsString::ToFloat(c.text), c.f) << c.text;
  }
  EXPECT_TRUE(UtilsString::ToBoolean("TRUE"));
  EXPECT_TRUE(UtilsString::ToBoolean("True"));
  EXPECT_FALSE(UtilsString::ToBoolean("1"));
  EXPECT_FALSE(UtilsString::ToBoolean(""));
}

TEST(UtilsString, BytesRoundTripAndFailuresAreLogged) {
  LogCapture log;
  const std::string text = "数独 ok";
  for (const char* enc : {"", "utf-8", "utf-16le", "utf-16be"}) {
    auto bytes = UtilsString::ToBytes(text, enc);
    EXPECT_FALSE(bytes.empty()) << enc;
    EXPECT_EQ(UtilsString::FromBytes(bytes, enc), text) << enc;
  }
  EXPECT_EQ(UtilsString::ToBytes("😀", "utf-16le").size(), 4u) << "a surrogate pair";
  // Must be empty here, because the count of five at the end takes in the whole test.
  EXPECT_TRUE(log.Errors().empty());

  EXPECT_TRUE(UtilsString::ToBytes("数", "ascii").empty());
  // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte.
  EXPECT_TRUE(UtilsString::ToBytes(std::string("\xC3\x28"), "").empty()) << "malformed UTF-8";
  EXPECT_EQ(UtilsString::FromBytes({0xFF, 0xFE, 0x00}, ""), "");
  EXPECT_EQ(UtilsString::FromBytes({0x41}, "utf-16le"), "") << "odd byte count";
  EXPECT_TRUE(UtilsString::ToBytes("x", "klingon").empty());
  EXPECT_EQ(log.Errors().size(), 5u);
}

TEST(UtilsString, DirectoryListingsFilterBySuffixIgnoringCase) {
  const TempFolder dir("utils_string");
  fs::create_directories(dir / "sub");
  // Each stream is a temporary, so the file is written and closed before the listings below read
  // the folder.
  for (const char* n : {"a.txt", "B.TXT", "c.json", "d"}) std::ofstream(dir / n) << "x";
  auto names = [](const std::vector<std::string>& files) {
    std::vector<std::string> out;
    for (const auto& f : files) out.push_back(UtilsString::GetFileName(f));
    return out;
  };
  // Names come in byte order, capitals first ('B' is 0x42, 'a' is 0x61), and the folder "sub" is
  // left out.
  EXPECT_EQ(names(UtilsString::GetDirectoryFiles(dir.str())),
            (std::vector<std::string>{"B.TXT", "a.txt", "c.json", "d"}));
  EXPECT_EQ(names(UtilsString::GetDirectoryFilesWithSuffix(dir.str(), ".txt")),
            (std::vector<std::string>{"B.TXT", "a.txt"}));
  EXPECT_EQ(names(UtilsString::GetDirectoryFilesWithSuffix(dir.str(), "")).size(), 4u);
  EXPECT_EQ(names(UtilsString::GetDirectoryFilesWithNotSuffix(dir.str(), ".TXT")),
            (std::vector<std::string>{"c.json", "d"}));
  EXPECT_TRUE(UtilsString::GetDirectoryFiles((dir / "missing").string()).empty());
}

TEST(UtilsUnicode, ResolvesEscapesLikeARegexUnescape) {
  struct Case {
    const char* in;
    // A std::string because one expected result ends in a NUL byte, which a C string would drop.
    std::string out;
  };
  const Case cases[] = {
      {R"(\u6570\u72ec)", "数独"},
      {R"(\ud83d\ude00)", "😀"},
      {R"(a\nb\tc\rd)", "a\nb\tc\rd"},
      {R"(\"quoted\" \/ \\)", "\"quoted\" / \\"},
      {R"(\x41\101\0)", std::string("AA\0", 3)},
      {R"(\a\b\e\f\v)", "\a\b\x1B\f\v"},
      {R"(\cJ\ca)", "\n\x01"},
      {R"(\q\.)", "q."},
      {R"(\ud83d!)", "\xEF\xBF\xBD!"},
      {R"(\u12)", "u12"},
      {"end\\", "end\\"},
      {"plain 文字", "plain 文字"},
  };
  for (const Case& c : cases) EXPECT_EQ(UtilsUnicode::UnicodeToChinese(c.in), c.out) << c.in;
}

TEST(UtilsUnicode, Utf8Validation) {
  EXPECT_TRUE(UtilsUnicode::IsValidUtf8("abc 数独 😀"));
  // These two bytes would decode to 0x2F, the slash, which must be written as one byte.
  EXPECT_FALSE(UtilsUnicode::IsValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(UtilsUnicode::IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(UtilsUnicode::IsValidUtf8("\xE6\x95"));          // truncated
  EXPECT_FALSE(UtilsUnicode::IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
}

namespace {
// The unnamed namespace keeps this type local, so a different Marker in another source file cannot
// clash with it.
struct Marker : plat::Component {
  PLAT_COMPONENT(Marker)
};
}  // namespace

TEST(MyUtilsScene, MayCompenontAddsOnceAndSkipsAbsentObjects) {
  plat::Engine::Reset();
  auto* g = plat::GameObject::Create("g");
  auto* a = MyUtils::MayCompenont<Marker>(g);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(MyUtils::MayCompenont<Marker>(g), a);
  // Equal pointers alone would not rule out a second, unused component on the object.
  EXPECT_EQ(g->GetComponents<Marker>().size(), 1u);
  EXPECT_EQ(MyUtils::MayCompenont<Marker>(nullptr), nullptr);
  plat::Engine::Reset();
}
