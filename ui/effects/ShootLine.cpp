/*
 * Moves a row of balls along an unturned vertical line and shows it turned, folded and scaled.
 * Awake settles the lengths and makes the balls; Update advances each ball's entry in poses, which
 * holds its place before turning, and derives the shown position from it. poses and tfs run in
 * parallel, index for index.
 */
#include "ui/effects/ShootLine.h"

#include "platform/ui/Template.h"
#include "ui/animation/VecMath.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(ShootLine);

using namespace vec_math;

void ShootLine::Awake() {
  if (setUp_) return;
  setUp_ = true;
  // The defaults give MaxL 1250, width 500 and halfWidth 250, with balls 40 apart; setUp_ stops
  // these edits being applied twice.
  const float L = MaxL;
  MaxL += StartY;
  width -= 2 * BallRadius;
  halfWidth -= BallRadius;
  mv = {0, L, 0};
  if (!sources || maxBall <= 0) return;
  plat::GameObject* parent = ballParent ? ballParent.get() : gameObject();
  const float gap = L / static_cast<float>(maxBall);
  for (int i = 0; i < maxBall; ++i) {
    plat::GameObject* ball = plat::GameObject::Instantiate(sources.get(), parent);
    if (!ball) break;
    const float h = gap * static_cast<float>(i);
    ball->transform().localPosition = {0, h, 0};
    tfs.emplace_back(ball);
    poses.push_back({0, h + StartY, 0});
  }
}

void ShootLine::Update() {
  rot = transform().worldRotationZ();
  for (size_t i = 0; i < tfs.size() && i < poses.size(); ++i) {
    plat::GameObject* ball = tfs[i].get();
    if (!ball) continue;
    plat::Vec3& p = poses[i];
    p.y += speed;
    // Going back by mv, the length before StartY was added, keeps the spacing: 1251 becomes 51.
    if (p.y > MaxL) p = Sub(p, mv);
    temp = RotateZ(p, rot);
    plat::Transform& t = ball->transform();
    float angle = t.localEulerAngles.z;
    if (unitCanRotation) angle = rot;
    // Folded back at the walls; the second right-wall test catches a fold from the left that overshoots.
    int folds = 0;
    if (temp.x > halfWidth) {
      // With halfWidth 250, 300 folds to 200; -800 folds to 300 in the left branch and then to
      // 200.
      temp.x = width - temp.x;
      ++folds;
    } else if (temp.x < -halfWidth) {
      temp.x = -width - temp.x;
      ++folds;
    }
    if (temp.x > halfWidth) {
      temp.x = width - temp.x;
      ++folds;
    }
    if (unitCanRotation) {
      // Each fold mirrors the angle, so two folds give back the original one.
      for (int k = 0; k < folds; ++k) angle = 180 - angle;
      t.localEulerAngles.z = angle;
    }
    if (minScale != 1 && MaxL > 0) {
      // Uses the unfolded distance: with minScale 0.3, half of MaxL gives 0.65 and MaxL itself
      // gives 0.3.
      const float s = 1 - Length(p) / MaxL * (1 - minScale);
      t.localScale = {s, s, s};
    }
    t.localPosition = temp;
  }
}

void ShootLine::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(sources, map);
  clone_refs::Remap(ballParent, map);
  for (auto& r : tfs) clone_refs::Remap(r, map);
}

void ShootLine::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "MaxL", MaxL);
  ctx.Read(props, "StartY", StartY);
  ctx.Read(props, "maxBall", maxBall);
  ctx.Read(props, "speed", speed);
  ctx.Read(props, "minScale", minScale);
  ctx.Read(props, "BallRadius", BallRadius);
  ctx.Read(props, "unitCanRotation", unitCanRotation);
  ctx.ReadRef(props, "sources", sources);
  ctx.ReadRef(props, "ballParent", ballParent);
  ctx.Read(props, "width", width);
  ctx.Read(props, "halfWidth", halfWidth);
}
