// Offscreen renderer: shapes, images, clip rects, the design-to-window map, screenshots and picture checks.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Image.h"

using namespace plat;
using namespace plat::render;
namespace fs = std::filesystem;

namespace {

struct Px {
  int r, g, b, a;
};

const Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

// Tests describe shapes in design units in the list, render it with r and then read back window
// pixels. At the default size a design coordinate is halved, so design x 200 is window x 100.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    // Blue marks whatever no shape covered, so the shapes whose edges are probed use other
    // colours.
    list.clearColor = kBlue;
  }
  // Pixel of the last frame at window coordinates.
  Px At(int x, int y) {
    int w = 0, h = 0;
    auto px = r.ReadPixels(&w, &h);
    // Rows run from the top, four bytes per pixel: with a width of 540, pixel (100, 100) starts at
    // (100 * 540 + 100) * 4 = 216400. Nothing checks the range, so x and y must lie inside the
    // window.
    const uint8_t* p = &px[(size_t(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  bool IsColor(Px p, Color c, int tol = 3) {
    // Scales the float to 0..255 with rounding, so 0.5 becomes 128. Alpha is not compared; tests
    // that care about it read the a field.
    auto near = [&](int v, float f) { return std::abs(v - int(f * 255 + 0.5f)) <= tol; };
    return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
  }
  HeadlessRenderer r;  // 540 x 960: the 1080 x 1920 canvas at half scale
  DrawList list;
};

std::string TempPath(const std::string& name) { return (fs::temp_directory_path() / name).string(); }

// A 2 x 2 picture: red, green / blue, white.
std::vector<uint8_t> Checker() { return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}; }

// Makes real PNG bytes by drawing the pixels into a window of the same size and saving that. The
// file name is fixed, so each call overwrites the file of the last one.
std::string PngOf(const std::vector<uint8_t>& rgba, int w, int h) {
  HeadlessRenderer off({w, h});
  ImageStore& store = off.Images();
  ImageHandle img = store.CreateRGBA(w, h, rgba.data());
  DrawList l;
  l.clearColor = {0, 0, 0, 0};
  // One design unit per window pixel. Auto fit would squeeze the whole 1080 x 1920 canvas into the
  // small window, and the picture would shrink to almost nothing.
  off.SetView({1, 0, 0});
  l.Image(img, {0, 0, float(w), float(h)});
  off.Render(l);
  std::string path = TempPath("render_png_of.png");
  EXPECT_TRUE(off.SavePNG(path));
  return *Files::ReadAll(path);
}

}  // namespace

TEST_F(RenderTest, ShapesLandWhereTheDesignCanvasMapsThem) {
  ASSERT_TRUE(r.Ok());
  list.FillRect({100, 100, 200, 200}, kRed);              // window 50..150
  list.RoundRect({400, 100, 400, 200}, 80, kGreen);       // window 200..400 x 50..150, corner radius 40
  list.Ellipse({100, 600, 400, 400}, kWhite);             // circle, window centre (150, 400), radius 100
  list.Ellipse({600, 600, 400, 400}, kWhite, 20);         // ring 10 window pixels wide
  list.RoundRect({100, 1200, 400, 400}, 40, kRed, 20);    // outline, 10 px wide
  list.Line({600, 1300}, {1000, 1300}, 20, kGreen);       // window y 650, 10 px thick
  list.FillRect({600, 1500, 400, 200}, {1, 1, 1, 0.5f});  // half white over blue
  r.Render(list);

  EXPECT_TRUE(IsColor(At(100, 100), kRed));
  EXPECT_TRUE(IsColor(At(49, 100), kBlue));
  EXPECT_TRUE(IsColor(At(150, 100), kBlue)) << "right edge is exclusive";
  EXPECT_TRUE(IsColor(At(300, 100), kGreen));
  // The corner's circle is centred at (240, 90) with radius 40; this pixel is about 54 away,
  // though inside the bounding box.
  EXPECT_TRUE(IsColor(At(201, 51), kBlue)) << "outside the rounded corner";
  EXPECT_TRUE(IsColor(At(220, 100), kGreen)) << "inside the straight part of the left side";
  EXPECT_TRUE(IsColor(At(150, 400), kWhite));
  EXPECT_TRUE(IsColor(At(60, 310), kBlue)) << "bounding-box corner of the circle";
  EXPECT_TRUE(IsColor(At(400, 400), kBlue)) << "inside of the ring";
  // The ring spans x 300..500 and its band is 10 wide, so the left part covers 300..310.
  EXPECT_TRUE(IsColor(At(305, 400), kWhite)) << "on the ring";
  EXPECT_TRUE(IsColor(At(150, 800), kBlue)) << "inside of the outline";
  EXPECT_TRUE(IsColor(At(55, 700), kRed)) << "left side of the outline";
  EXPECT_TRUE(IsColor(At(150, 604), kRed)) << "top side of the outline";
  EXPECT_TRUE(IsColor(At(400, 650), kGreen));
  // The line is centred on y 650 and 10 thick, so it ends at 655.
  EXPECT_TRUE(IsColor(At(400, 660), kBlue));
  Px half = At(400, 800);
  // Half white over blue lifts red from 0 to 128 and leaves blue at full.
  EXPECT_NEAR(half.r, 128, 3);
  EXPECT_NEAR(half.b, 255, 3);
}

TEST_F(RenderTest, TranslucentRoundRectPiecesDoNotOverlap) {
  // Overlapping pieces would show as darker seams where alpha is applied twice.
  list.clearColor = {0, 0, 0, 1};
  // White at half alpha over black gives 128 where it is applied once and about 191 where it is
  // applied twice, so a tolerance of 2 exposes any overlap at the probed points.
  list.RoundRect({100, 100, 600, 400}, 60, {1, 1, 1, 0.5f});
  list.RoundRect({100, 700, 600, 400}, 60, {1, 1, 1, 0.5f}, 30);
  r.Render(list);
  // Window 50..350 x 50..250, radius 30: corner, centre column, side strips.
  for (auto [x, y] : {std::pair{75, 75}, {81, 200}, {51, 150}, {348, 150}, {200, 50}, {200, 249}, {335, 235}})
    EXPECT_NEAR(At(x, y).r, 128, 2) << x << "," << y;
  // The outline covers window 50..350 x 350..550 with a band 15 wide. The last point lies at y
  // 380, where the corner of radius 30 meets the straight side.
  for (auto [x, y] : {std::pair{200, 352}, {52, 450}, {347, 450}, {200, 547}, {57, 380}})
    EXPECT_NEAR(At(x, y).r, 128, 2) << x << "," << y;
}

TEST_F(RenderTest, RotatedRectTurnsAboutItsCentre) {
  // Upright, the bar covers x 260..280 and y 360..560. The first probe is inside only after the
  // turn, the second only before it.
  FillRectCmd c{{340, 900, 400, 40}, kRed, 90};  // 200 x 20 window pixels around (270, 460), stood upright
  list.Add(c);
  r.Render(list);
  EXPECT_TRUE(IsColor(At(270, 380), kRed));
  EXPECT_TRUE(IsColor(At(200, 460), kBlue));
}

TEST_F(RenderTest, ClipRectsNestAndPopRestores) {
  list.PushClip({0, 0, 400, 400});      // window 0..200
  list.PushClip({200, 200, 400, 400});  // intersected: window 100..200
  list.FillRect({0, 0, 1080, 1920}, kRed);
  list.PopClip();
  list.FillRect({0, 0, 1080, 1920}, kGreen);  // only inside the outer clip, under... drawn after: covers it
  list.PopClip();
  // An extra pop must not upset the clips pushed afterwards or the unclipped fill at the end.
  list.PopClip();  // unbalanced: ignored
  list.PushClip({0, 1000, 100, 100});
  list.PushClip({500, 1500, 100, 100});  // no overlap: draws nothing
  list.FillRect({0, 0, 1080, 1920}, kWhite);
  list.PopClip();
  list.PopClip();
  list.FillRect({1000, 1800, 80, 120}, kWhite);  // unclipped again
  r.Render(list);
  EXPECT_TRUE(IsColor(At(150, 150), kGreen));
  EXPECT_TRUE(IsColor(At(50, 50), kGreen));
  EXPECT_TRUE(IsColor(At(250, 250), kBlue));
  // This pixel is inside the first of the two clips. It would turn white if an empty intersection
  // were taken as no clip, or if the second push were dropped.
  EXPECT_TRUE(IsColor(At(20, 520), kBlue)) << "empty intersection drew";
  EXPECT_TRUE(IsColor(At(530, 950), kWhite));

  // Only the inner clip, for the red part.
  DrawList two;
  two.clearColor = kBlue;
  two.PushClip({0, 0, 400, 400});
  two.PushClip({200, 200, 400, 400});
  two.FillRect({0, 0, 1080, 1920}, kRed);
  r.Render(two);
  EXPECT_TRUE(IsColor(At(150, 150), kRed));
  EXPECT_TRUE(IsColor(At(50, 150), kBlue));
  EXPECT_TRUE(IsColor(At(150, 50), kBlue));
}

TEST_F(RenderTest, ImagesScaleTintFillAndDisappearWhenReleased) {
  ImageStore& store = r.Images();
  auto pixels = Checker();
  ImageHandle img = store.CreateRGBA(2, 2, pixels.data());
  ASSERT_TRUE(img);
  r.SetView({0.5f, 0, 0});
  auto draw = [&](const ImageCmd& c) {
    DrawList l;
    l.clearColor = {0, 0, 0, 1};
    l.Add(c);
    r.Render(l);
  };
  ImageCmd c;
  c.image = img;
  // The centres of the image pixels fall at 50 and 150 in the window. Probing at 20 and 180 stays
  // outside them, so the colours are pure even if the scaling smooths between pixels.
  c.dst = {0, 0, 400, 400};  // 200 x 200 window pixels, 100 per image pixel
  draw(c);
  EXPECT_TRUE(IsColor(At(20, 20), kRed));
  EXPECT_TRUE(IsColor(At(180, 20), kGreen));
  EXPECT_TRUE(IsColor(At(20, 180), kBlue));
  EXPECT_TRUE(IsColor(At(180, 180), kWhite));

  c.tint = {1, 1, 1, 0.5f};
  draw(c);
  EXPECT_NEAR(At(180, 180).g, 128, 3) << "tint alpha blends";
  c.tint = {1, 0, 0, 1};
  draw(c);
  EXPECT_TRUE(IsColor(At(180, 180), kRed)) << "tint multiplies";

  // The command is reused from step to step, so settings stay until changed: the tint is reset
  // here, while fillAmount 0.5 carries over to the fills below.
  c.tint = {};
  c.fill = FillMethod::Horizontal;
  c.fillAmount = 0.5f;
  draw(c);
  EXPECT_TRUE(IsColor(At(20, 20), kRed));
  EXPECT_TRUE(IsColor(At(180, 20), {0, 0, 0, 1})) << "right half not filled";
  c.fillOrigin = FillOrigin::End;
  draw(c);
  EXPECT_TRUE(IsColor(At(20, 20), {0, 0, 0, 1}));
  EXPECT_TRUE(IsColor(At(180, 20), kGreen));
  c.fill = FillMethod::Vertical;
  // Start means the left edge for a horizontal fill but the bottom edge for a vertical one, so the
  // lower half stays visible.
  c.fillOrigin = FillOrigin::Start;  // from the bottom
  draw(c);
  EXPECT_TRUE(IsColor(At(20, 20), {0, 0, 0, 1}));
  EXPECT_TRUE(IsColor(At(20, 180), kBlue));

  c.fill = FillMethod::None;
  // Source rectangles are in image pixels: x 1, y 0, size 1 x 1. Green now covers the whole
  // target, including the corner that was blue.
  c.src = {1, 0, 1, 1};  // the green pixel only
  draw(c);
  EXPECT_TRUE(IsColor(At(20, 180), kGreen));

  // Taken after the earlier draws, so the difference counts only what the update causes: one
  // upload, made by the next draw.
  uint64_t uploads = r.Stats().imageUploads;
  std::vector<uint8_t> white(16, 255);
  ASSERT_TRUE(store.UpdateRGBA(img, white.data()));
  c.src = {};
  draw(c);
  EXPECT_EQ(r.Stats().imageUploads, uploads + 1);
  EXPECT_TRUE(IsColor(At(20, 20), kWhite)) << "changed pixels reach the texture";

  // The command still carries the old handle. Were ids reused, it would start to show whichever
  // picture was created next.
  store.Release(img);
  draw(c);
  EXPECT_TRUE(IsColor(At(20, 20), {0, 0, 0, 1})) << "a released handle draws nothing";
  ImageHandle next = store.CreateRGBA(2, 2, pixels.data());
  EXPECT_NE(next.id, img.id) << "ids are not reused";
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheWindowSize) {
  list.FillRect({0, 0, 540, 960}, kRed);        // window top-left quarter
  list.FillRect({540, 960, 540, 960}, kGreen);  // bottom-right quarter
  r.Render(list);
  std::string path = TempPath("render_shot.png");
  // Removes the picture of an earlier run, so a save that wrote nothing cannot pass by reading the
  // old one.
  fs::remove(path);
  ASSERT_TRUE(r.SavePNG(path));
  ImageStore store;
  ImageHandle shot = store.LoadFile(path);
  ASSERT_TRUE(shot);
  int w = 0, h = 0;
  store.Size(shot, w, h);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  auto px = store.PixelsRGBA(shot);
  auto at = [&](int x, int y) {
    const uint8_t* p = &px[(size_t(y) * w + x) * 4];
    return Px{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(IsColor(at(10, 10), kRed));
  EXPECT_TRUE(IsColor(at(269, 479), kRed));
  // The red quarter covers window x 0..269, so its last column and the first blue one sit side by
  // side. A picture shifted or scaled by one pixel would fail here.
  EXPECT_TRUE(IsColor(at(270, 479), kBlue));
  EXPECT_TRUE(IsColor(at(530, 950), kGreen));
  EXPECT_EQ(at(530, 950).a, 255);
  EXPECT_FALSE(r.SavePNG("/nonexistent-dir/x.png"));
}

TEST_F(RenderTest, ViewMapsWindowPointsToDesignAndBack) {
  PointF d = r.WindowToDesign(270, 480);  // auto fit: half scale
  EXPECT_FLOAT_EQ(d.x, 540);
  EXPECT_FLOAT_EQ(d.y, 960);
  ASSERT_TRUE(r.Resize(1000, 1000));  // wider than the canvas: letterboxed left and right
  ViewTransform v = r.View();
  // The smaller ratio wins: 1000 / 1920 is about 0.521, against 0.926 for the width. The canvas is
  // then 562.5 wide, which leaves 218.75 on each side.
  EXPECT_FLOAT_EQ(v.scale, 1000.0f / 1920);
  EXPECT_NEAR(v.offsetY, 0, 1e-3);
  EXPECT_NEAR(v.offsetX, (1000 - 1080 * v.scale) / 2, 1e-3);
  d = r.WindowToDesign(500, 0);
  EXPECT_NEAR(d.x, 540, 1e-3);
  r.SetView({2, 10, 20});
  // Setting a view by hand ends auto fit. From here window = design * 2 + (10, 20), so window (30,
  // 60) is design (10, 20).
  EXPECT_FALSE(r.AutoFit());
  d = r.WindowToDesign(30, 60);
  EXPECT_FLOAT_EQ(d.x, 10);
  EXPECT_FLOAT_EQ(d.y, 20);
  PointF w = r.DesignToWindow(10, 20);
  EXPECT_FLOAT_EQ(w.x, 30);
  EXPECT_FLOAT_EQ(w.y, 60);
  list.FillRect({0, 0, 10, 10}, kRed);  // window 10..30 x 20..40
  r.Render(list);
  EXPECT_TRUE(IsColor(At(15, 25), kRed));
  EXPECT_TRUE(IsColor(At(5, 25), kBlue));
  int ww = 0, wh = 0;
  r.WindowSize(ww, wh);
  EXPECT_EQ(ww, 1000);
  // A size with a zero side is refused.
  EXPECT_FALSE(r.Resize(0, 10));
}

TEST(ImageCheckTest, MagicBytesAndHeaderSizeAreCheckedBeforeDecoding) {
  Debug::SetEcho(false);
  auto pixels = Checker();
  std::string png = PngOf(pixels, 2, 2);
  int w = 0, h = 0;
  ASSERT_EQ(SniffImageFormat(png), ImageFormat::Png);
  ASSERT_TRUE(ReadImageHeaderSize(png, w, h));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);

  ImageStore store;
  ImageHandle ok = store.LoadBytes(png);
  ASSERT_TRUE(ok);
  EXPECT_EQ(store.PixelsRGBA(ok), pixels);

  // Headers claiming huge sizes are refused without being decoded (the body is a stub).
  auto withSize = [&](uint32_t W, uint32_t H) {
    // A PNG has an 8-byte signature, then a 4-byte length and a 4-byte type, so the width starts
    // at byte 16 and the height at 20, high byte first. For 4097 the bytes are 00 00 10 01. The
    // checksum is left as it was.
    std::string s = png;
    for (int i = 0; i < 4; ++i) {
      s[16 + i] = char((W >> (24 - 8 * i)) & 0xFF);
      s[20 + i] = char((H >> (24 - 8 * i)) & 0xFF);
    }
    return s;
  };
  // JPEG: SOI, an APP0 segment, then SOF0 with the height and width.
  auto jpeg = [](int W, int H) {
    std::string s = "\xFF\xD8\xFF\xE0";
    // The explicit length is needed because the text contains zero bytes, which would end a plain
    // literal early. The segment's own length field, 00 10, is 16 and counts itself.
    s += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    s += std::string("\xFF\xC0\x00\x11\x08", 5);
    // The frame header stores the height before the width, high byte first: 640 becomes 02 80.
    s += char(H >> 8);
    s += char(H & 0xFF);
    s += char(W >> 8);
    s += char(W & 0xFF);
    s += std::string(12, '\0');
    return s;
  };
  // Each case names a part of the error it must give, which pins down the stage that refuses it.
  // 4097 is one over the longest side, 0x80000000 is negative as a signed int, and 20 bytes end
  // right after the width. At 40 bytes the header is complete, so only decoding can fail.
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"empty", "", "not PNG or JPEG"},
      {"gif", "GIF89a\x01\x00\x01\x00", "not PNG or JPEG"},
      {"png wide", withSize(4097, 10), "outside"},
      {"png tall", withSize(10, 100000), "outside"},
      {"png zero", withSize(0, 10), "outside"},
      {"png negative", withSize(0x80000000u, 10), "unreadable header"},
      {"png cut", png.substr(0, 20), "unreadable header"},
      {"jpeg huge", jpeg(5000, 5000), "outside"},
      {"jpeg no frame", std::string("\xFF\xD8\xFF\xD9", 4), "unreadable header"},
      {"png body broken", png.substr(0, 40), "could not be decoded"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left from the case before cannot satisfy the search.
    std::string err;
    EXPECT_FALSE(store.LoadBytes(c.bytes, &err)) << c.name;
    EXPECT_NE(err.find(c.why), std::string::npos) << c.name << ": " << err;
  }
  // A caller's pixel budget (downloaded promotion pictures) refuses a tiny file that declares a big picture.
  std::string err2;
  // Both sides are within the limit, but 4096 * 4096 is 16777216 pixels, sixteen times the budget.
  EXPECT_FALSE(store.LoadBytes(withSize(4096, 4096), &err2, 1024 * 1024));
  EXPECT_NE(err2.find("more than 1048576 pixels"), std::string::npos) << err2;
  EXPECT_TRUE(store.LoadBytes(png, nullptr, 1024 * 1024)) << "within the budget";
  // The stub holds no image data, so a correct size shows that only the header is read.
  ASSERT_TRUE(ReadImageHeaderSize(jpeg(640, 480), w, h));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  // Just the two successful loads are counted; refused pictures must leave nothing in the store.
  EXPECT_EQ(store.Count(), 2u);

  std::string err;
  EXPECT_FALSE(store.LoadFile("/nonexistent/picture.png", &err));
  EXPECT_FALSE(store.CreateRGBA(0, 5, pixels.data()));
  // The buffer holds 16 bytes while 5000 x 1 would need 20000, so the size must be refused before
  // any pixel is read.
  EXPECT_FALSE(store.CreateRGBA(5000, 1, pixels.data()));
}
