/*
 * Moves, scales or turns an object by adding an equal share of the change on each fixed step.
 * StartTransform turns Time into a step count and lets the subclass work out its share;
 * FixedUpdate waits out the delay, then applies one share per call until the count runs out.
 * Normal and interrupted ends both go through End, which raises the callback it is given.
 */
#include "ui/animation/CgTransform.h"

#include <algorithm>

#include "platform/ui/Template.h"
#include "ui/animation/VecMath.h"

PLAT_REGISTER_COMPONENT(CgTransformPosition);
PLAT_REGISTER_COMPONENT(CgTransformPositionAndScale);
PLAT_REGISTER_COMPONENT(CgTransformRotation);

using namespace vec_math;

void CgTransform::StartTransform() {
  IsEnd = false;
  if (IsOpen) return;
  IsOpen = true;
  isDelayed = false;
  // Truncated; a time too short for one step (or not a number) still gives one step.
  const float steps = Time / kStep;
  // Time 0.5 gives 25 steps. The cap at 1e9 keeps a huge Time within the range of int, where the
  // cast would otherwise be undefined.
  stepCount = steps >= 1 ? static_cast<int>(std::min(steps, 1e9f)) : 1;
  curTime = 0;
  DoStartTransform();
  auto cb = OnStart;
  if (cb) cb(gameObject());
}

void CgTransform::End(const ObjectFn& callback) {
  IsEnd = true;
  if (!IsOpen) return;
  // Cleared before the callback, because StartTransform returns early while IsOpen is set and a
  // restart from the callback would be lost.
  IsOpen = false;
  DoEndTransform();
  auto cb = callback;  // the callback may restart the transform and replace itself
  if (cb) cb(gameObject());
}

void CgTransform::StopTransform() { End(OnEnd); }
void CgTransform::BeBreakTransform() { End(OnBreak); }

void CgTransform::FixedUpdate() {
  if (!IsOpen) return;
  // OnStart has already run by now; the delay holds back just the steps. With DelayTime 0.05,
  // curTime goes 0.02, 0.04, 0.06: the third call ends the wait and movement begins on the fourth.
  if (DelayTime > 0 && !isDelayed) {
    curTime += kStep;
    if (curTime > DelayTime) isDelayed = true;
    return;
  }
  bool last = stepCount <= 1;
  DoStepTransform();
  --stepCount;
  if (last) StopTransform();
}

void CgTransform::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>&) {
  // A clone starts idle and without callbacks, so it cannot call into code that listens to its
  // source.
  OnStart = OnEnd = OnBreak = nullptr;
  IsOpen = false;
}

void CgTransform::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "DelayTime", DelayTime);
  ctx.Read(props, "Time", Time);
}

void CgTransformPosition::DoStartTransform() { stepDistance = Mul(Distance, 1.0f / static_cast<float>(stepCount)); }

void CgTransformPosition::DoStepTransform() { transform().position(Add(transform().position(), stepDistance)); }

void CgTransformPosition::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  CgTransform::ReadTemplate(props, ctx);
  ctx.Read(props, "Distance", Distance);
}

void CgTransformPositionAndScale::DoStartTransform() {
  const float n = static_cast<float>(stepCount);
  stepDistance = Mul(Distance, 1.0f / n);
  // Measured on x but added to x, y and z, so the scale should be uniform at the start. Going from
  // 1 to 2 in 25 steps adds 0.04 a step.
  stepScale = (Scale - transform().localScale.x) / n;
}

void CgTransformPositionAndScale::DoStepTransform() {
  plat::Transform& t = transform();
  t.position(Add(t.position(), stepDistance));
  t.localScale = Add(t.localScale, {stepScale, stepScale, stepScale});
}

void CgTransformPositionAndScale::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  CgTransform::ReadTemplate(props, ctx);
  ctx.Read(props, "Distance", Distance);
  ctx.Read(props, "Scale", Scale);
}

void CgTransformRotation::DoStartTransform() {
  // A plain difference of angles: 350 to 10 degrees turns back by 340, not forward by 20.
  stepRotation = Mul(Sub(Rotation, transform().localEulerAngles), 1.0f / static_cast<float>(stepCount));
}

void CgTransformRotation::DoStepTransform() {
  transform().localEulerAngles = Add(transform().localEulerAngles, stepRotation);
}

void CgTransformRotation::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  CgTransform::ReadTemplate(props, ctx);
  ctx.Read(props, "Rotation", Rotation);
}
