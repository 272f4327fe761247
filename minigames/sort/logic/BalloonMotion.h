// The balloons' movement on the ordering game's field: drift, pair bumps in list order and wall bounces.
// Speeds are in field units per designed frame (the game was tuned at 60 frames per second); callers pass how
// many designed frames a step covers, so the same game plays alike at any frame rate.
#pragma once
#include <vector>

// The motion state of one balloon, in the field's local units (y grows upwards).
struct BalloonBody {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float lineSpeed = 0;
  float radius = 0;
  // Moving (its show tween has ended) and not popped.
  bool isPlaying = false;
  bool isDead = false;
};

struct BalloonEdges {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class BalloonMotion {
 public:
  // The designed frame rate the per-frame speeds were tuned for.
  static constexpr float DesignFps = 60.0f;

  // Every playing balloon moves by its speed times `frames`.
  static void Move(std::vector<BalloonBody*>& balls, float frames);
  // For each pair i < j (i skipped when popped and no longer playing, j when popped) that overlaps: i flies off
  // along the unit vector from j to i at its own line speed, j the opposite way at its own. bumped[k] is set for
  // every balloon that took part. Balloons on the very same spot part along the x axis.
  static void Collide(std::vector<BalloonBody*>& balls, std::vector<bool>& bumped);
  // A balloon not popped that crosses an edge is put back touching it with that speed component turned
  // inwards; bumped[k] is set when it was moved.
  static void Walls(std::vector<BalloonBody*>& balls, const BalloonEdges& edges, std::vector<bool>& bumped);
  // One step: move, bump, bounce. Returns which balloons bumped (for their bump tween).
  static std::vector<bool> Step(std::vector<BalloonBody*>& balls, const BalloonEdges& edges, float frames);
};
