// Moves a scene object along a list of points on the fixed-step update: once, in a loop, or back and forth.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/GameElement.h"
#include "platform/ui/Template.h"

enum class MoveType { Onece = 0, Loop = 1, Pingpong = 2 };

class PathMove : public GameElement {
  PLAT_COMPONENT(PathMove)
 public:
  // Raised when a run ends (and at each turn of a loop or back-and-forth path).
  std::function<void()> OnMoveEnd;
  std::vector<plat::Vec3> paths;
  std::vector<plat::Vec3> curList;  // points still to reach
  float speed = 1;                  // units per second
  MoveType moveType = MoveType::Onece;
  bool isPlayAwake = false;
  bool isFreezeRotation = true;
  bool isStop = true;
  // Points are offsets from the object's local position at its first frame (or at ResetPaths).
  bool isLocal = true;
  bool isEasyMode = true;

  // Replaces the points and the remaining list.
  void ResetPaths(const std::vector<plat::Vec3>& points);
  // Jumps to the first remaining point (with isLocal) and moves on from there.
  void StartMove();
  void Stop() { isStop = true; }
  void Continue() { isStop = false; }

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Start() override;
  void DoFixedUpdate() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  std::vector<plat::Vec3> Relative(const std::vector<plat::Vec3>& points) const;
  void JumpToFirst();
  bool prepared_ = false;
};
