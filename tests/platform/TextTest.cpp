// Font search, measuring and wrapping, the text cache, and text drawn by the offscreen renderer.
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Text.h"
#include "tests/support/TempFolder.h"

using namespace plat;
using namespace plat::render;
namespace fs = std::filesystem;

namespace {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    // A fatal failure in SetUp keeps the test body from running, so without a usable font a test
    // stops here instead of failing on its measurements.
    ASSERT_TRUE(fonts.Ready()) << fonts.Error();
  }
  Fonts& fonts = Fonts::Shared();
};

// Ink (dark pixels on white) inside a window rectangle of the last frame.
int Ink(const Renderer& r, int x0, int y0, int x1, int y1) {
  // The first byte of each four-byte pixel decides, so text must be dark in its first colour
  // component to count. The bounds are clamped to the frame, which lets callers pass rectangles
  // reaching past it.
  int w = 0, h = 0;
  auto px = r.ReadPixels(&w, &h);
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
      if (px[(size_t(y) * w + x) * 4] < 128) ++n;
  return n;
}

std::vector<std::string> Lines(const TextLayout& l) {
  std::vector<std::string> v;
  for (const auto& line : l.lines) v.push_back(line.text);
  return v;
}

}  // namespace

TEST_F(TextTest, FontIsFoundAndAMissingOneIsReportedClearly) {
  EXPECT_NE(fonts.FontPath().find("wqy-microhei"), std::string::npos) << fonts.FontPath();

  Fonts none;
  none.SetSearchPaths({"/nonexistent/a.ttc", "/nonexistent/b.ttf"});
  // The failures are expected only while PUZZLE_FONT is unset. Without a font, layout gives no
  // lines and a width is 0.
  if (!std::getenv("PUZZLE_FONT")) {
    EXPECT_FALSE(none.Ready());
    EXPECT_NE(none.Error().find("fonts-wqy-microhei"), std::string::npos) << none.Error();
    EXPECT_NE(none.Error().find("/nonexistent/b.ttf"), std::string::npos) << "says where it looked";
    EXPECT_EQ(none.Layout("abc", {32}).lines.size(), 0u);
    EXPECT_EQ(none.LineWidth("abc", {32}), 0);
  }

  const TempFolder tmp("text");
  std::string junk = (tmp / "text_not_a_font.ttf").string();
  // The temporary stream is closed at the end of this statement, so the text is written out before
  // the font object tries to load it.
  std::ofstream(junk) << "this is not a font file at all";
  Fonts bad;
  bad.SetSearchPaths({});
  bad.SetFontPath(junk);
  if (!std::getenv("PUZZLE_FONT")) {
    EXPECT_FALSE(bad.Ready());
    EXPECT_NE(bad.Error().find("not a usable font"), std::string::npos) << bad.Error();
  }
  bad.SetFontPath(fonts.FontPath());
  bad.Reload();
  EXPECT_TRUE(bad.Ready());
}

TEST_F(TextTest, MeasuresScaleWithSize) {
  TextStyle s{40};
  float one = fonts.LineWidth("8", s), two = fonts.LineWidth("88", s);
  EXPECT_GT(one, 10);
  EXPECT_NEAR(two, 2 * one, 2);
  EXPECT_NEAR(fonts.LineWidth("8", {80}), 2 * one, 2);
  EXPECT_GT(fonts.LineWidth("88", {40, true}), two - 1) << "bold is not narrower";
  EXPECT_NEAR(fonts.LineWidth("数独", s), 80, 4) << "ideographs are about one em wide";
  EXPECT_GT(fonts.LineHeight(s), 40);
  EXPECT_FLOAT_EQ(fonts.LineHeight({40, false, false, 2}), 2 * fonts.LineHeight(s));
  TextLayout l = fonts.Layout("8\n88", s);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_FLOAT_EQ(l.width, two);
  EXPECT_FLOAT_EQ(l.height, 2 * fonts.LineHeight(s));
  EXPECT_EQ(fonts.Layout("", s).lines.size(), 0u);

  // Measured with the face of the drawn size, widths stay in design pixels.
  TextStyle half{40, false, false, 1, 0.5f};
  // At scale 0.5 the 40 unit text is measured with a 20 pixel face and scaled back up, which also
  // doubles any rounding of the glyph widths; hence the wider tolerance.
  EXPECT_NEAR(fonts.LineWidth("8888 数独", half), fonts.LineWidth("8888 数独", s), 6);
  EXPECT_NEAR(fonts.LineHeight(half), fonts.LineHeight(s), 3);
  EXPECT_EQ(fonts.Face(20, false, false), fonts.Face(20, false, false));
}

TEST_F(TextTest, WrapsAtSpacesBetweenIdeographsAndInsideOverlongWords) {
  TextStyle s{40};
  // Widths are taken from the font itself, so the cases follow its metrics; the extra 1 added to
  // them leaves room for rounding.
  const float ideo = fonts.LineWidth("数", s);
  // Spaces at a break are dropped from both lines. With room for two ideographs, 你好 would fit, but
  // the comma would then start the next line, so 好 moves down with it. Width 0 means no limit,
  // leaving just the newlines to break, and width 1 is narrower than a glyph yet still places one
  // character per line.
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"hello world foo", fonts.LineWidth("hello world", s) + 1, {"hello world", "foo"}},
      {"hello world foo", fonts.LineWidth("world foo", s) + 1, {"hello", "world foo"}},
      {"a  b", fonts.LineWidth("a", s) + 1, {"a", "b"}},
      {"数独游戏很好玩", ideo * 3 + 1, {"数独游", "戏很好", "玩"}},
      // A comma may not begin a line: it goes with the character before it.
      {"你好，世界", ideo * 2 + 1, {"你", "好，", "世界"}},
      {"abcdefghij", fonts.LineWidth("abcd", s) + 1, {"abcd", "efgh", "ij"}},
      {"第一行\n\n第三行", 0, {"第一行", "", "第三行"}},
      {"level 3 关卡", fonts.LineWidth("level 3 关", s) + 1, {"level 3 关", "卡"}},
      {"tiny", 1, {"t", "i", "n", "y"}},
  };
  for (const auto& c : cases) {
    TextLayout l = fonts.Layout(c.text, s, c.width);
    EXPECT_EQ(Lines(l), c.lines) << c.text << " at " << c.width;
    for (const auto& line : l.lines) {
      // A one-byte line may exceed the width, because a line takes at least one character; widths
      // 0 and 1 set no limit that could be held. An ideograph takes three bytes, so it is still
      // checked.
      if (line.text.size() > 1 && c.width > 1) {
        EXPECT_LE(line.width, c.width) << line.text;
      }
    }
  }
  // Broken UTF-8 still terminates and keeps every byte somewhere.
  TextLayout l = fonts.Layout(
      "ab\xff\xfe"
      "cd",
      s, 1);
  // The four ASCII letters need a line each at width 1, whatever becomes of the two invalid bytes.
  // The literal is split because c and d right after \xfe would be read as more hex digits.
  EXPECT_GE(l.lines.size(), 4u);
}

TEST_F(TextTest, UnchangedTextIsNotRasterisedAgain) {
  HeadlessRenderer r;
  DrawList list;
  for (int i = 0; i < 81; ++i)
    list.Text(std::to_string(i % 9 + 1), 60, {0, 0, 0, 1}, {float(i % 9) * 120, float(i / 9) * 120, 120, 120},
              HAlign::Center, VAlign::Middle);
  r.Render(list);
  RenderStats first = r.Stats();
  EXPECT_EQ(first.textRasterized, 9u) << "nine distinct digits";
  r.Render(list);
  // The counters add up over the renderer's life: the second frame adds nothing to the rasters and
  // 81 to the hits, one per cell.
  RenderStats second = r.Stats();
  EXPECT_EQ(second.textRasterized, first.textRasterized) << "second frame re-rasterised";
  EXPECT_EQ(second.textCacheHits, first.textCacheHits + 81);

  // A fade (alpha) is a modulation, not a new raster; a new colour, size or style is.
  DrawList other;
  other.Text("1", 60, {0, 0, 0, 0.3f}, {0, 0, 120, 120}, HAlign::Center, VAlign::Middle);
  other.Text("1", 60, {1, 0, 0, 1}, {0, 0, 120, 120}, HAlign::Center, VAlign::Middle);
  // The last two arguments are wrap and bold. Bold, red and size 61 make three new rasters; the
  // faded "1" reuses the existing one.
  other.Text("1", 60, {0, 0, 0, 1}, {0, 0, 120, 120}, HAlign::Center, VAlign::Middle, false, true);
  other.Text("1", 61, {0, 0, 0, 1}, {0, 0, 120, 120}, HAlign::Center, VAlign::Middle);
  r.Render(other);
  EXPECT_EQ(r.Stats().textRasterized, first.textRasterized + 3);

  // A resize changes the pixel size: everything is rasterised afresh.
  r.Resize(1080, 1920);
  r.Render(list);
  EXPECT_EQ(r.Stats().textRasterized, first.textRasterized + 3 + 9);
}

TEST_F(TextTest, UnusedTextsAreEvicted) {
  HeadlessRenderer r;
  r.SetTextCacheConfig({5, 4096});
  DrawList with, without;
  with.Text("gone soon", 40, {0, 0, 0, 1}, {0, 0, 500, 100});
  with.Text("stays", 40, {0, 0, 0, 1}, {0, 100, 500, 100});
  without.Text("stays", 40, {0, 0, 0, 1}, {0, 100, 500, 100});
  r.Render(with);
  EXPECT_EQ(r.Stats().textCacheSize, 2u);
  // After 60 frames without being drawn, "gone soon" has left the cache. The raster count staying
  // at 2 shows that "stays" was kept, not dropped and remade.
  for (int i = 0; i < 60; ++i) r.Render(without);
  EXPECT_EQ(r.Stats().textCacheSize, 1u);
  EXPECT_EQ(r.Stats().textRasterized, 2u);

  r.SetTextCacheConfig({1000, 3});  // a cap on entries: the least recently drawn go first
  DrawList many;
  for (int i = 0; i < 10; ++i) many.Text("t" + std::to_string(i), 40, {0, 0, 0, 1}, {0, 0, 500, 100});
  r.Render(many);
  uint64_t made = r.Stats().textRasterized;
  // The ten new texts and "stays" make 11 entries against a cap of 3. After the frame of ten,
  // "stays" is the least recently drawn, so trimming must not come before it is drawn again, or it
  // would be rasterised a second time.
  for (int i = 0; i < 30; ++i) r.Render(without);
  EXPECT_LE(r.Stats().textCacheSize, 3u);
  EXPECT_EQ(r.Stats().textRasterized, made) << "the text drawn every frame was kept";
}

TEST_F(TextTest, AlignmentPlacesInkInTheRect) {
  HeadlessRenderer r;  // half scale
  r.SetView({0.5f, 0, 0});
  auto draw = [&](HAlign h, VAlign v) {
    DrawList l;
    l.clearColor = {1, 1, 1, 1};
    l.Text("88", 80, {0, 0, 0, 1}, {0, 0, 1000, 600}, h, v);  // window 500 x 300
    r.Render(l);
  };
  // At half scale the 80 unit text is about 40 pixels high, so both digits fit in a 100 by 60
  // corner: ink must show there and none in the columns beyond.
  draw(HAlign::Left, VAlign::Top);
  EXPECT_GT(Ink(r, 0, 0, 100, 60), 50);
  EXPECT_EQ(Ink(r, 100, 0, 500, 300), 0);
  draw(HAlign::Right, VAlign::Bottom);
  EXPECT_GT(Ink(r, 400, 240, 500, 300), 50);
  EXPECT_EQ(Ink(r, 0, 0, 400, 300), 0);
  draw(HAlign::Center, VAlign::Middle);
  EXPECT_GT(Ink(r, 200, 120, 300, 180), 50);
  EXPECT_EQ(Ink(r, 0, 0, 200, 300) + Ink(r, 300, 0, 500, 300), 0);
  EXPECT_EQ(Ink(r, 0, 0, 500, 100) + Ink(r, 0, 200, 500, 300), 0);
}

TEST_F(TextTest, WrappedChineseAndLatinRender) {
  HeadlessRenderer r;
  DrawList l;
  l.clearColor = {1, 1, 1, 1};
  l.Text("数独 Sudoku 24点", 72, {0, 0, 0, 1}, {40, 40, 1000, 120}, HAlign::Center, VAlign::Middle);
  l.Text("恭喜你完成了本关！用时 03:25，得分 1200。Well done, keep going.", 56, {0.1f, 0.3f, 0.8f, 1},
         {40, 200, 1000, 400}, HAlign::Left, VAlign::Top, true);
  l.Text("Bold 粗体", 64, {0.8f, 0.1f, 0.1f, 1}, {40, 640, 1000, 100}, HAlign::Right, VAlign::Top, false, true);
  l.RoundRect({240, 800, 600, 160}, 40, {0.2f, 0.6f, 0.3f, 1});
  l.Text("开始游戏", 64, {1, 1, 1, 1}, {240, 800, 600, 160}, HAlign::Center, VAlign::Middle);
  r.Render(l);
  // The wrapped paragraph shows as one band of ink per laid-out line, inside its rect.
  size_t expected =
      fonts.Layout("恭喜你完成了本关！用时 03:25，得分 1200。Well done, keep going.", {56}, 1000).lines.size();
  ASSERT_GE(expected, 2u);
  size_t bands = 0;
  bool inBand = false;
  for (int y = 100; y < 300; ++y) {
    bool ink = Ink(r, 20, y, 520, y + 1) > 0;
    // Counts a band at each change from blank to ink, which relies on at least one blank pixel row
    // between lines. Rows 100 to 300 are the paragraph's rectangle, 200 to 600, at half scale.
    bands += ink && !inBand;
    inBand = ink;
  }
  EXPECT_EQ(bands, expected);
  EXPECT_EQ(Ink(r, 0, 0, 540, 15), 0);
  EXPECT_EQ(Ink(r, 0, 0, 19, 300), 0) << "left-aligned at the rect's edge, not beyond";
  std::string path = (fs::temp_directory_path() / "text_sample.png").string();
  ASSERT_TRUE(r.SavePNG(path));
}

// Every text of every column of the language table (Chinese, Japanese, Korean, Cyrillic, Arabic, Vietnamese,
// Latin) has a glyph in the font chain: a missing one would draw as a box.
TEST_F(TextTest, EveryLanguageTableTextHasGlyphs) {
  std::ifstream in(std::string(PUZZLE_TEST_RESOURCES) + "/table/Language.txt");
  ASSERT_TRUE(in) << "language table";
  nlohmann::json table = nlohmann::json::parse(in);
  std::map<std::string, int> checked;
  std::vector<std::string> missing;
  for (const auto& row : table["list"]) {
    for (const auto& [column, value] : row.items()) {
      if (column == "key" || !value.is_string()) continue;
      ++checked[column];
      if (int n = fonts.MissingGlyphs(value.get<std::string>()))
        missing.push_back(column + " of " + row.value("key", "?") + ": " + std::to_string(n));
    }
  }
  // Guards against passing on a table with few or no columns, where nothing could be missing.
  EXPECT_GE(checked.size(), 10u) << "every shipped column";
  // The message is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(missing.empty()) << missing.size() << " texts lack glyphs, first: " << missing.front();
  EXPECT_GT(fonts.MissingGlyphs("\xF0\x9F\x80\x80"), 0) << "a character no font has is counted";
}
