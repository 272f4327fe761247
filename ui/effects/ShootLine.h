// An aiming guide: a line of balls rising along the component's direction, folded back at the side walls and
// shrinking with distance. Advanced per frame.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class ShootLine : public plat::Component {
  PLAT_COMPONENT(ShootLine)
 public:
  float MaxL = 1200;
  float StartY = 50;
  int maxBall = 30;
  float speed = 1;  // units per frame
  float minScale = 0.3f;
  float BallRadius = 20;
  bool unitCanRotation = true;
  plat::Ref<plat::GameObject> sources;  // ball template
  plat::Ref<plat::GameObject> ballParent;
  float width = 540;
  float halfWidth = 270;
  plat::Vec3 mv{};
  std::vector<plat::Vec3> poses;  // each ball's place along the unturned line
  std::vector<plat::Ref<plat::GameObject>> tfs;
  plat::Vec3 temp{};
  float rot = 0;  // the component's z angle used for the last frame

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  bool setUp_ = false;
};
