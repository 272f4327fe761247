/*
 * Checks the cube picture generator by rules that each picture must obey instead of by fixed
 * expected pictures. Every CubeCase resets a manager with its difficulty and mode, then asks for
 * questions by rising index. The question's ext holds the picture as rows of stack heights, and
 * the test adds these up itself to find the answer the buttons must contain.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/cube/logic/CalCubeMgr.h"
#include "platform/Random.h"

namespace {

using Picture = std::vector<std::vector<int32_t>>;

Picture PictureOf(const CalGameData& q) { return q.ext.get<Picture>(); }

struct CubeCase {
  CalGameHardType hard;
  CalGameModeType mode;
  int buttons;
};

class CubePictures : public testing::TestWithParam<CubeCase> {};

// Many seeded pictures per difficulty: every stack is a staircase that stands on the row below it, the limits of
// the difficulty hold, and the buttons are consecutive numbers from 1 up that contain the count.
TEST_P(CubePictures, StacksAreSupportedAndAnswersAreAConsecutiveRun) {
  const CubeCase c = GetParam();
  // The seed depends on the difficulty alone, so both Hard cases start from the same random state.
  plat::Random::Seed(11 + static_cast<uint64_t>(c.hard));
  CalCubeMgr mgr;
  mgr.Reset(c.mode, c.hard);
  // As used below, x is the least height of the first stack, y limits both the length of a row and
  // the height of a stack, and w limits the number of rows.
  const V4Int lr = mgr.lrs[static_cast<size_t>(c.hard)];
  for (int n = 0; n < 3000; ++n) {
    auto q = mgr.GetAns(n);
    ASSERT_TRUE(q);
    const Picture p = PictureOf(*q);
    const std::string where = "picture " + q->ext.dump();
    ASSERT_FALSE(p.empty()) << where;
    ASSERT_LE(static_cast<int>(p.size()), lr.w) << where;
    EXPECT_GE(p[0][0], lr.x) << where;
    int sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      ASSERT_FALSE(p[i].empty()) << where;
      ASSERT_LE(static_cast<int>(p[i].size()), lr.y) << where;
      // A row that ended early bounds every later row.
      if (i > 0) {
        EXPECT_LE(p[i].size(), p[i - 1].size()) << where;
      }
      for (size_t j = 0; j < p[i].size(); ++j) {
        EXPECT_LE(p[i][j], lr.y) << where;
        EXPECT_GE(p[i][j], 0) << where;
        if (j > 0) {
          EXPECT_LE(p[i][j], p[i][j - 1]) << "taller after lower, " << where;
        }
        // The row length above is only an EXPECT and does not stop the test, so the index is
        // checked again here. Rows {3,2,1} and {2,2} pass, with a sum of 10.
        if (i > 0 && j < p[i - 1].size()) {
          EXPECT_LE(p[i][j], p[i - 1][j]) << "overhang, " << where;
        }
        sum += p[i][j];
      }
    }
    ASSERT_EQ(static_cast<int>(q->answers.size()), c.buttons) << where;
    const int first = std::stoi(q->answers[0]);
    EXPECT_GE(first, 1);
    for (int k = 0; k < c.buttons; ++k) EXPECT_EQ(q->answers[static_cast<size_t>(k)], std::to_string(first + k));
    ASSERT_GE(q->rightIndex, 0);
    ASSERT_LT(q->rightIndex, c.buttons);
    // For a sum of 10 and buttons 8 to 11, rightIndex must be 2.
    EXPECT_EQ(q->answers[static_cast<size_t>(q->rightIndex)], std::to_string(sum)) << where;
  }
}

// Double always expects four buttons, where Normal otherwise has six and Hard eight.
INSTANTIATE_TEST_SUITE_P(ByDifficultyAndMode, CubePictures,
                         testing::Values(CubeCase{CalGameHardType::VeryEasy, CalGameModeType::Timer, 4},
                                         CubeCase{CalGameHardType::Easy, CalGameModeType::Endless, 4},
                                         CubeCase{CalGameHardType::Normal, CalGameModeType::Extrain, 6},
                                         CubeCase{CalGameHardType::Hard, CalGameModeType::Timer, 8},
                                         CubeCase{CalGameHardType::Hard, CalGameModeType::Double, 4},
                                         CubeCase{CalGameHardType::Normal, CalGameModeType::Double, 4}));

}  // namespace
