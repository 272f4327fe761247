/*
 * Moves circles about a box on plain BalloonBody data, without touching scene nodes. A step drifts
 * the bodies, turns overlapping pairs apart, then clamps them to the walls. Collide and Walls add
 * to one shared set of bumped flags, indexed like the list.
 */
#include "minigames/sort/logic/BalloonMotion.h"

#include <cmath>

void BalloonMotion::Move(std::vector<BalloonBody*>& balls, float frames) {
  for (auto* b : balls) {
    if (!b || !b->isPlaying) continue;
    b->x += b->vx * frames;
    b->y += b->vy * frames;
  }
}

void BalloonMotion::Collide(std::vector<BalloonBody*>& balls, std::vector<bool>& bumped) {
  bumped.resize(balls.size(), false);
  const size_t n = balls.size();
  for (size_t i = 0; i < n; ++i) {
    BalloonBody* a = balls[i];
    if (!a || (a->isDead && !a->isPlaying)) continue;
    for (size_t j = i + 1; j < n; ++j) {
      BalloonBody* b = balls[j];
      if (!b || b->isDead) continue;
      const float dx = a->x - b->x;
      const float dy = a->y - b->y;
      const float dist = std::sqrt(dx * dx + dy * dy);
      // Radii 100 and 110 bump below 210 apart; touching at exactly 210 does not count.
      if (dist >= a->radius + b->radius) continue;
      // Two balloons on one spot have no direction between them; part them along x instead of dividing by 0.
      const float ux = dist > 0 ? dx / dist : 1.0f;
      const float uy = dist > 0 ? dy / dist : 0.0f;
      // Positions stay as they are; only speeds change. With the other balloon 60 right and 80 up,
      // ux is -0.6 and uy -0.8, so lineSpeed 2 gives (-1.2, -1.6). A balloon in several overlaps
      // keeps the direction of its last pair.
      a->vx = ux * a->lineSpeed;
      a->vy = uy * a->lineSpeed;
      b->vx = -ux * b->lineSpeed;
      b->vy = -uy * b->lineSpeed;
      bumped[i] = true;
      bumped[j] = true;
    }
  }
}

void BalloonMotion::Walls(std::vector<BalloonBody*>& balls, const BalloonEdges& e, std::vector<bool>& bumped) {
  bumped.resize(balls.size(), false);
  for (size_t k = 0; k < balls.size(); ++k) {
    BalloonBody* b = balls[k];
    if (!b || b->isDead) continue;
    const float r = b->radius;
    bool changed = false;
    if (b->x - r < e.left) {
      b->x = e.left + r;
      // The sign is forced, not flipped: a balloon that a bump has already turned inwards keeps
      // going inwards.
      b->vx = std::fabs(b->vx);
      changed = true;
    } else if (b->x + r > e.right) {
      b->x = e.right - r;
      b->vx = -std::fabs(b->vx);
      changed = true;
    }
    if (b->y - r < e.bottom) {
      b->y = e.bottom + r;
      b->vy = std::fabs(b->vy);
      changed = true;
    } else if (b->y + r > e.top) {
      b->y = e.top - r;
      b->vy = -std::fabs(b->vy);
      changed = true;
    }
    if (changed) bumped[k] = true;
  }
}

std::vector<bool> BalloonMotion::Step(std::vector<BalloonBody*>& balls, const BalloonEdges& edges, float frames) {
  std::vector<bool> bumped(balls.size(), false);
  Move(balls, frames);
  Collide(balls, bumped);
  Walls(balls, edges, bumped);
  return bumped;
}
