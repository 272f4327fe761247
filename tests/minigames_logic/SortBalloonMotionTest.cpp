#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/sort/logic/BalloonMotion.h"

namespace {

BalloonBody Body(float x, float y, float vx, float vy, float r = 50, float lineSpeed = 2) {
  BalloonBody b;
  b.x = x, b.y = y, b.vx = vx, b.vy = vy, b.radius = r, b.lineSpeed = lineSpeed, b.isPlaying = true;
  return b;
}

const BalloonEdges kField{-500, 500, 400, -400};

TEST(BalloonMotion, TwoBalloonsOnACollisionCourseFlyApart) {
  BalloonBody a = Body(-200, 0, 3, 0, 50, 3), b = Body(200, 10, -2, 0, 60, 2);
  std::vector<BalloonBody*> balls{&a, &b};
  bool met = false;
  for (int f = 0; f < 200 && !met; ++f) {
    auto bumped = BalloonMotion::Step(balls, kField, 1);
    met = bumped[0];
    EXPECT_EQ(bumped[0], bumped[1]);
  }
  ASSERT_TRUE(met);
  // a was coming from the left: it now heads left (away from b) at its own line speed, b the other way.
  EXPECT_LT(a.vx, 0);
  EXPECT_GT(b.vx, 0);
  EXPECT_NEAR(std::hypot(a.vx, a.vy), 3, 1e-4);
  EXPECT_NEAR(std::hypot(b.vx, b.vy), 2, 1e-4);
  EXPECT_NEAR(a.vx / 3, -b.vx / 2, 1e-4);  // opposite directions along the line between them
  EXPECT_NEAR(a.vy / 3, -b.vy / 2, 1e-4);
  for (int f = 0; f < 30; ++f) BalloonMotion::Step(balls, kField, 1);
  EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), a.radius + b.radius);
}

TEST(BalloonMotion, PairsAreTakenInListOrderAndPoppedOnesAreLeftAlone) {
  // Three overlapping balloons: a's last bump is with c, so a leaves along c -> a.
  BalloonBody a = Body(0, 0, 0, 0, 50, 1), b = Body(60, 0, 0, 0, 50, 1), c = Body(0, 60, 0, 0, 50, 1);
  std::vector<BalloonBody*> balls{&a, &b, &c};
  std::vector<bool> bumped;
  BalloonMotion::Collide(balls, bumped);
  EXPECT_NEAR(a.vx, 0, 1e-5);
  EXPECT_NEAR(a.vy, -1, 1e-5);
  EXPECT_EQ(bumped, (std::vector<bool>{true, true, true}));

  // A popped balloon neither bumps nor is bumped; one still in its show tween (not playing) is bumped but
  // does not move.
  BalloonBody p = Body(0, 0, 0, 0), q = Body(10, 0, 0, 0), s = Body(300, 0, 0, 0);
  p.isDead = true, p.isPlaying = false, s.isPlaying = false;
  std::vector<BalloonBody*> two{&p, &q, &s};
  bumped.clear();
  BalloonMotion::Collide(two, bumped);
  EXPECT_EQ(bumped, (std::vector<bool>{false, false, false}));
  s.x = 20;
  BalloonMotion::Collide(two, bumped);
  EXPECT_TRUE(bumped[2]);
  EXPECT_NEAR(s.vx, 2, 1e-5);
  BalloonMotion::Move(two, 1);
  EXPECT_EQ(s.x, 20);

  // Two balloons on the same spot part along x instead of taking a direction of 0 / 0.
  BalloonBody u = Body(5, 5, 1, 1), v = Body(5, 5, -1, -1);
  std::vector<BalloonBody*> same{&u, &v};
  BalloonMotion::Collide(same, bumped);
  EXPECT_FALSE(std::isnan(u.vx) || std::isnan(u.vy) || std::isnan(v.vx) || std::isnan(v.vy));
  EXPECT_NEAR(u.vx, 2, 1e-5);
  EXPECT_NEAR(v.vx, -2, 1e-5);
}

TEST(BalloonMotion, ABalloonPastAWallIsPutBackInsideWithItsSpeedTurned) {
  struct Case {
    float x, y, vx, vy;
    float wantX, wantY, wantVx, wantVy;
    bool bumped;
  } cases[] = {
      {-470, 0, -2, 1, -450, 0, 2, 1, true},       // left
      {480, 0, 2, -1, 450, 0, -2, -1, true},       // right
      {0, -380, 1, -3, 0, -350, 1, 3, true},       // bottom
      {0, 390, 1, 3, 0, 350, 1, -3, true},         // top
      {-490, 395, -1, 2, -450, 350, 1, -2, true},  // a corner turns both
      {-470, 0, 2, 0, -450, 0, 2, 0, true},        // already heading back in: kept inwards
      {0, 0, 2, 2, 0, 0, 2, 2, false},             // inside: untouched
  };
  for (auto& c : cases) {
    BalloonBody b = Body(c.x, c.y, c.vx, c.vy);
    std::vector<BalloonBody*> balls{&b};
    std::vector<bool> bumped;
    BalloonMotion::Walls(balls, kField, bumped);
    EXPECT_EQ(b.x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(b.y, c.wantY) << c.x << "," << c.y;
    EXPECT_EQ(b.vx, c.wantVx) << c.x << "," << c.y;
    EXPECT_EQ(b.vy, c.wantVy) << c.x << "," << c.y;
    EXPECT_EQ(bumped[0], c.bumped) << c.x << "," << c.y;
  }
  BalloonBody dead = Body(-490, 0, -2, 0);
  dead.isDead = true;
  std::vector<BalloonBody*> balls{&dead};
  std::vector<bool> bumped;
  BalloonMotion::Walls(balls, kField, bumped);
  EXPECT_EQ(dead.x, -490);
}

}  // namespace
