/*
 * Walks an object through a list of points, one fixed step at a time. paths keeps the whole route
 * and curList the points still to reach; reaching a point erases it from the front of curList.
 * When curList runs out, moveType decides whether the run stops, starts again from paths or turns
 * round. Nothing moves while isStop is set, and StartMove or Continue clears it.
 */
#include "ui/animation/PathMove.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Template.h"
#include "ui/animation/VecMath.h"

PLAT_REGISTER_COMPONENT(PathMove);

using namespace vec_math;

// Adds the object's current local position to each point: from (10, 0, 0), the point (5, 2, 0)
// becomes (15, 2, 0).
std::vector<plat::Vec3> PathMove::Relative(const std::vector<plat::Vec3>& points) const {
  if (!isLocal) return points;
  std::vector<plat::Vec3> out;
  out.reserve(points.size());
  const plat::Vec3 base = transform().localPosition;
  for (const auto& p : points) out.push_back(Add(base, p));
  return out;
}

void PathMove::Start() {
  // Points given through ResetPaths before the first frame are already relative.
  if (!prepared_) {
    // Relative must run once for a given set of points, since a second pass would add the base
    // position again. prepared_ guards that.
    paths = Relative(paths);
    curList = paths;
    prepared_ = true;
  }
  if (isPlayAwake) StartMove();
}

void PathMove::ResetPaths(const std::vector<plat::Vec3>& points) {
  paths = Relative(points);
  curList = paths;
  prepared_ = true;
}

void PathMove::JumpToFirst() {
  if (curList.empty()) return;
  if (isLocal) transform().localPosition = curList.front();
  curList.erase(curList.begin());
}

void PathMove::StartMove() {
  if (curList.empty()) return;
  JumpToFirst();
  isStop = false;
}

void PathMove::DoFixedUpdate() {
  if (isStop) return;
  if (curList.empty()) {
    switch (moveType) {
      case MoveType::Onece: {
        isStop = true;
        auto cb = OnMoveEnd;
        if (cb) cb();
        return;
      }
      case MoveType::Loop: curList = paths; break;
      case MoveType::Pingpong:
        // paths itself is reversed, so the next end turns it back again. A route A, B, C becomes
        // C, B, A, and JumpToFirst then takes off C, where a local move has just arrived.
        std::reverse(paths.begin(), paths.end());
        curList = paths;
        break;
    }
    JumpToFirst();
    // curList is refilled before the call, so a callback that uses ResetPaths has the last word on
    // the route.
    auto cb = OnMoveEnd;
    if (cb) cb();
    if (isStop) return;  // the callback may have stopped the path
  }
  // A one-point path is already empty again after JumpToFirst, and front() needs at least one
  // element.
  if (curList.empty()) return;
  const plat::Vec3 target = curList.front();
  plat::Transform& t = transform();
  if (!isFreezeRotation) t.localEulerAngles.z = LookAtZ(isLocal ? t.localPosition : t.position(), target);
  if (!isLocal) return;
  const float step = speed * plat::Time::fixedDeltaTime();
  const plat::Vec3 d = Sub(target, t.localPosition);
  const float len = Length(d);
  // With speed 100 and a fixed step of 0.02 s, step is 2: a target 1.5 away is reached exactly
  // instead of overshot, while one 10 away is approached by 2/10 of d. The zero test keeps step /
  // len from dividing by zero when speed is 0.
  if (len < step || len == 0) {
    t.localPosition = target;
    curList.erase(curList.begin());
  } else {
    t.localPosition = Add(t.localPosition, Mul(d, step / len));
  }
}

void PathMove::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>&) { OnMoveEnd = nullptr; }

void PathMove::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "paths", paths);
  ctx.Read(props, "speed", speed);
  ctx.ReadEnum(props, "moveType", moveType, {"Onece", "Loop", "Pingpong"});
  ctx.Read(props, "isPlayAwake", isPlayAwake);
  ctx.Read(props, "isFreezeRotation", isFreezeRotation);
  ctx.Read(props, "isLocal", isLocal);
  ctx.Read(props, "isEasyMode", isEasyMode);
}
