#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/cube/logic/CubePictureLayout.h"

namespace {

using Picture = std::vector<std::vector<int32_t>>;

// Painter's order: no cube is drawn before a cube that lies behind it (lower, or farther along the row or the
// column), so nearer cubes always cover farther ones.
TEST(CubePictureLayout, NearerCubesAreDrawnLater) {
  const Picture p{{6, 4, 4, 2, 1, 1}, {6, 4}, {5, 4}};
  const auto places = PlaceCubes(p, 30, 17, 35);
  ASSERT_EQ(places.size(), 37u);
  for (size_t a = 0; a < places.size(); ++a) {
    for (size_t b = a + 1; b < places.size(); ++b) {
      const CubePlace& early = places[a];
      const CubePlace& late = places[b];
      const bool lateIsBehind = late.row <= early.row && late.column <= early.column && late.level <= early.level;
      EXPECT_FALSE(lateIsBehind) << a << " drawn before " << b;
    }
  }
  // Column 1 of the second row, third cube: one row up, one column right, two cubes along.
  const auto it = std::find_if(places.begin(), places.end(),
                               [](const CubePlace& c) { return c.row == 1 && c.column == 1 && c.level == 2; });
  ASSERT_NE(it, places.end());
  EXPECT_FLOAT_EQ(it->x, 30 * (1 - 2));
  EXPECT_FLOAT_EQ(it->y, -17 * (1 + 2) + 35 * 1);
}

TEST(CubePictureLayout, ScaleFollowsTheLargestExtent) {
  const std::vector<float> table{1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.9f, 0.8f, 0.7f};
  struct Case {
    Picture picture;
    float scale;
  } cases[] = {
      {{{1}}, 1.8f},                          // one cube
      {{{3}}, 1.4f},                          // the tallest column decides
      {{{1, 1, 1, 1}, {1}}, 1.2f},            // the longest row decides
      {{{1}, {1}, {1}, {1}, {1}}, 1.0f},      // the number of rows decides
      {{{6, 6, 6, 6, 6, 6, 6, 6, 6}}, 0.8f},  // beyond the table: its last-but-one entry
      {{}, 1.8f},                             // nothing to draw
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(PictureScale(c.picture, table), c.scale) << PictureSize(c.picture);
  EXPECT_FLOAT_EQ(PictureScale({{3}}, {}), 1.0f);
}

// A picture of one cube fits by its own size; a row of three by its width, a column of layers by its height.
TEST(CubePictureLayout, FitScaleKeepsThePictureInsideTheArea) {
  EXPECT_FLOAT_EQ(FitScale(PlaceCubes({{1}}, 50, 30, 60), 100, 120, 200, 480), 2.0f);
  EXPECT_FLOAT_EQ(FitScale(PlaceCubes({{1, 1, 1}}, 50, 30, 60), 100, 120, 600, 10000), 2.0f);      // |x| up to 100
  EXPECT_FLOAT_EQ(FitScale(PlaceCubes({{1}, {1}, {1}}, 50, 30, 60), 100, 120, 10000, 360), 1.0f);  // y up to 120
  EXPECT_GT(FitScale({}, 100, 120, 10, 10), 1000.0f);
}

}  // namespace
