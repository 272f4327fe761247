// Rect layout from anchors, pivot, position and size; the canvas scaler; layout groups and size fitters.
#include <cmath>

#include "UiKitFixture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectUtil.h"

using namespace plat;

namespace {
// Compares the four fields one by one within 0.01, which absorbs float rounding. The checks are
// non-fatal, so one bad rectangle reports every wrong field, and `what` tells which case it came
// from.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
  EXPECT_NEAR(r.x, x, 0.01f) << what;
  EXPECT_NEAR(r.y, y, 0.01f) << what;
  EXPECT_NEAR(r.width, w, 0.01f) << what;
  EXPECT_NEAR(r.height, h, 0.01f) << what;
}
}  // namespace

// Each case sets the fields of a fresh node and compares the result in world units. The window
// matches the 1080 × 1920 canvas, so no scale enters the numbers.
TEST_F(UiKitTest, WorldRectsFollowAnchorsPivotPositionAndSize) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // world, y up, inside a 1080 × 1920 canvas
  };
  // Anchors pick a point or span of the parent, `pos` moves the pivot from there, and `size` is
  // added to the span. Top-left case: the anchor point is (0, 1920), the pivot lands on (20,
  // 1890), and a 50-high box hanging from its top edge starts at y 1840. Stretched with insets:
  // the span is 1080 × 1920, so a size of (-40, -100) leaves 1040 × 1820, inset by 20 and 50.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 1840, 100, 50}},
      {"bottom-right, pivot centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 100}, {200, 200}, {880, 0, 200, 200}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 1040, 1820}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 120}, {0, 1790, 1080, 120}},
  };
  auto* canvas = MakeCanvas();
  // Gives the canvas its size before nodes are added. The loop never lays out again, so the bounds
  // must follow from the fields just set.
  UICanvasRuntime::LayoutAll();
  for (const Case& c : cases) {
    auto* g = GameObject::Create(c.what, canvas);
    auto& t = g->transform();
    t.anchorMin = c.anchorMin;
    t.anchorMax = c.anchorMax;
    t.pivot = c.pivot;
    t.sizeDelta = c.size;
    t.anchoredPosition(c.pos);
    Rect r = RectUtil::WorldBounds(t);
    ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.what);
    // The scene's world position is the pivot of the laid-out rectangle, and setting it moves the rectangle.
    Vec3 p = t.position();
    EXPECT_NEAR(p.x, r.x + r.width * c.pivot.x, 0.01f) << c.what;
    EXPECT_NEAR(p.y, r.y + r.height * c.pivot.y, 0.01f) << c.what;
    // Writing the world position must move the rectangle by the same amount for any anchors and
    // pivot, stretched nodes included.
    t.position({p.x + 5, p.y - 7, 0});
    Rect moved = RectUtil::WorldBounds(t);
    EXPECT_NEAR(moved.x, r.x + 5, 0.01f) << c.what;
    EXPECT_NEAR(moved.y, r.y - 7, 0.01f) << c.what;
  }
}

// The forward path (nested rectangles to world) and the way back (screen point to local) are
// checked on the same child, so an error in how the parent's scale is applied shows in one or the
// other.
TEST_F(UiKitTest, NestedScaleAndPointConversionAgree) {
  auto* canvas = MakeCanvas();
  auto* panel = Node("panel", canvas, {100, 0}, {400, 400});
  panel->transform().localScale = {2, 2, 1};
  // The last two arguments are anchor and pivot, both the top-right corner. The panel's scale
  // doubles the child's 100 × 50 to 200 × 100.
  auto* child = Node("child", panel, {0, 0}, {100, 50}, {1, 1}, {1, 1});
  UICanvasRuntime::LayoutAll();
  // panel: centre (640, 960), 800 × 800 on screen; child's top-right corner at the panel's top-right.
  ExpectRect(RectUtil::WorldBounds(child->transform()), 1040 - 200, 1360 - 100, 200, 100, "child");
  // Local points are measured from the pivot. The child's pivot is its top-right corner at (1040,
  // 1360), so that screen point must come back as (0, 0).
  Vec2 local;
  ASSERT_TRUE(RectUtil::ScreenPointToLocalPointInRectangle(child->transform(), {1040, 1360}, local));
  EXPECT_NEAR(local.x, 0, 0.01f);
  EXPECT_NEAR(local.y, 0, 0.01f);
  // The child covers x 840 to 1040 and y 1260 to 1360, so x 900 is inside and x 830 misses by 10.
  EXPECT_TRUE(RectUtil::RectangleContainsScreenPoint(child->transform(), {900, 1300}));
  EXPECT_FALSE(RectUtil::RectangleContainsScreenPoint(child->transform(), {830, 1300}));
}

TEST_F(UiKitTest, ScalerMatchesWidthOrHeight) {
  CanvasScaler s;
  struct Case {
    int w, h;
    float match;
    float scale;
    int uiW, uiH;
  };
  // Match 0 follows the width: 1440 / 1080 = 1.3333. Match 1 follows the height: 1920 / 1920 = 1.
  // Match 0.5 takes the geometric mean of 768 / 1080 and 1024 / 1920, which is 0.6158. The UI size
  // in that last case is still 1080 × 1440, the window divided by the width ratio, so it cannot be
  // worked out from the scale alone.
  const Case cases[] = {
      {1080, 1920, 0, 1, 1080, 1920}, {540, 960, 0, 0.5f, 1080, 1920},      {1080, 2340, 0, 1, 1080, 2340},
      {1440, 1920, 1, 1, 1440, 1920}, {1440, 1920, 0, 1.3333f, 1080, 1440}, {768, 1024, 0.5f, 0.6158f, 1080, 1440},
  };
  // Landscape and near-square windows: the scale that fits the height, whatever the match.
  const Case fits[] = {{1280, 720, 0, 0.375f, 0, 0}, {800, 800, 0, 0.41667f, 0, 0}, {1920, 1080, 0.5f, 0.5625f, 0, 0}};
  // Only the scale is checked here; the zero UI sizes are fillers. For 1280 × 720 it is 720 / 1920
  // = 0.375.
  for (const Case& c : fits) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFor(c.w, c.h), c.scale, 0.001f) << c.w << "x" << c.h << " match " << c.match;
  }
  for (const Case& c : cases) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFor(c.w, c.h), c.scale, 0.001f) << c.w << "x" << c.h << " match " << c.match;
    auto ui = s.UIScreenSize(c.w, c.h);
    EXPECT_EQ(ui.width, c.uiW) << c.w << "x" << c.h;
    EXPECT_EQ(ui.height, c.uiH) << c.w << "x" << c.h;
  }
  // The root canvas takes the window's aspect at the scaler's scale; pointer pixels map into it.
  Screen::SetSize(540, 1170);
  MakeCanvas();
  UICanvasRuntime::LayoutAll();
  EXPECT_NEAR(UICanvasRuntime::CanvasSize().x, 1080, 0.01f);
  EXPECT_NEAR(UICanvasRuntime::CanvasSize().y, 2340, 0.01f);
  // Pixels count down from the top and canvas units count up from the bottom. At scale 0.5, pixel
  // x 270 becomes 540, and pixel y 0 becomes the canvas top, 2340.
  Vec2 c = Screen::PixelToCanvas({270, 0});
  EXPECT_NEAR(c.x, 540, 0.01f);
  EXPECT_NEAR(c.y, 2340, 0.01f);
}

TEST_F(UiKitTest, HorizontalAndVerticalGroupsPlaceChildren) {
  auto* canvas = MakeCanvas();
  // Fixed-size children, not expanded, centred: 3 × 100 + 2 × 10 = 320 wide inside a 600 row.
  auto* row = Node("row", canvas, {0, 0}, {600, 200});
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  // With control and expansion off, the group may only move the children, so they must keep their
  // 100 × 50.
  h->childControlWidth = h->childControlHeight = false;
  h->childForceExpandWidth = h->childForceExpandHeight = false;
  h->childAlignment = TextAnchor::MiddleCenter;
  std::vector<GameObject*> kids;
  for (int i = 0; i < 3; ++i) kids.push_back(Node("k" + std::to_string(i), row, {0, 0}, {100, 50}));
  // An inactive child must take no room: counted, it would widen the content from 320 to 430 and
  // shift the others.
  Node("hidden", row, {0, 0}, {100, 50})->SetActive(false);
  UICanvasRuntime::LayoutAll();
  float left = 540 - 300 + 140;  // row's left edge plus half the free space
  for (int i = 0; i < 3; ++i)
    ExpectRect(RectUtil::WorldBounds(kids[i]->transform()), left + 110 * i, 960 - 25, 100, 50, "h child");
  EXPECT_NEAR(h->preferredWidth(), 320, 0.01f);

  // Controlled and expanded: a 400-high column with padding 10 and spacing 20 shares the height equally.
  auto* col = Node("col", canvas, {0, 0}, {300, 400});
  auto* v = col->AddComponent<VerticalLayoutGroup>();
  v->padding = {10, 10, 10, 10};
  v->spacing = 20;
  // The 1 × 1 size is there to be overwritten. The height left is 400 - 20 padding - 20 spacing =
  // 360, so 180 each; the width is 300 - 20 = 280.
  auto* a = Node("a", col, {0, 0}, {1, 1});
  auto* b = Node("b", col, {0, 0}, {1, 1});
  UICanvasRuntime::LayoutAll();
  ExpectRect(RectUtil::WorldBounds(a->transform()), 400, 960 + 200 - 10 - 180, 280, 180, "v first");
  ExpectRect(RectUtil::WorldBounds(b->transform()), 400, 760 + 10, 280, 180, "v second");
}

TEST_F(UiKitTest, GridLayoutAndContentSizeFitter) {
  auto* canvas = MakeCanvas();
  // The pivot sits on the top edge, so when the fitter changes the height from 100 to 320 the top
  // stays at y 960 and the grid grows downwards.
  auto* grid = Node("grid", canvas, {0, 0}, {1000, 100}, {0.5f, 0.5f}, {0.5f, 1});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 100};
  g->spacing = {10, 10};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  auto* fit = grid->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Node("c" + std::to_string(i), grid, {0, 0}, {5, 5}));
  UICanvasRuntime::LayoutAll();
  // Three columns of 100 with two gaps of 10 make 320; seven cells fill three rows, which gives
  // the same sum for the height.
  EXPECT_NEAR(g->minWidth(), 320, 0.01f);
  EXPECT_NEAR(g->preferredHeight(), 320, 0.01f);  // 3 rows
  EXPECT_NEAR(grid->transform().rectSize().y, 320, 0.01f);
  // Row-major from the top-left corner of the grid (x 40, top y 960).
  ExpectRect(RectUtil::WorldBounds(cells[0]->transform()), 40, 860, 100, 100, "cell 0");
  // Cell 4 is row 1, column 1: x is 40 + 110 = 150, and y is 960 - 110 - 100 = 750.
  ExpectRect(RectUtil::WorldBounds(cells[4]->transform()), 150, 750, 100, 100, "cell 4");
  ExpectRect(RectUtil::WorldBounds(cells[6]->transform()), 40, 640, 100, 100, "cell 6");

  // A text's preferred size drives a fitter (estimate: 0.55 em per Latin letter, 1.2 em lines).
  auto* label = Node("label", canvas, {0, 0}, {10, 10});
  auto* t = label->AddComponent<Text>();
  t->text("abcd");
  t->fontSize = 20;
  auto* lf = label->AddComponent<ContentSizeFitter>();
  lf->horizontalFit = lf->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  UICanvasRuntime::LayoutAll();
  // Four letters × 0.55 × 20 = 44 wide, and one line of 1.2 × 20 = 24 high.
  EXPECT_NEAR(label->transform().rectSize().x, 44, 0.01f);
  EXPECT_NEAR(label->transform().rectSize().y, 24, 0.01f);
}
