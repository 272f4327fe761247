// One balance scale on screen: the beam that tilts to the heavier side (BalanceComponent), the stacks of item
// pictures in its pans (BalanceThing) and the wrap that fills both pans from a balance (BalanceWrap).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/weight/logic/WeightLvlData.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "ui/tween/OrvTweenRot.h"

// A stack of one to three item pictures standing in a pan.
class BalanceThing : public plat::Component {
  PLAT_COMPONENT(BalanceThing)
 public:
  // The first picture is always there; the second and third are optional.
  plat::Ref<plat::Image> icon, icon2, icon3;

  // Shows the first picture and, when given, the second and third (hidden otherwise).
  void SetData(const std::vector<std::string>& pictures);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

// The beam with its two pans.
class BalanceComponent : public plat::Component {
  PLAT_COMPONENT(BalanceComponent)
 public:
  // Raised when the tilt has finished.
  std::function<void(BalanceComponent*)> OnEnd;
  // Rotation tween of the beam.
  plat::Ref<OrvTweenRot> ganTw;
  // The pans (left, right): children of the beam, kept upright.
  plat::Ref<plat::GameObject> tuo1Par, tuo2Par;
  // Tilt in degrees.
  float zRot = 12;
  WeightType weight = WeightType::Left;

  // The beam level, then turned to +zRot (left heavier), -zRot (right heavier) or 0 (level).
  void PlayTw();
  // The tween stopped and the beam level.
  void ResetTw();
  // Everything in both pans destroyed.
  void ClearThings();
  // Puts t1 into the left pan and t2 into the right one at the pans' positions, unturned, and takes wei.
  void SetData(plat::GameObject* t1, plat::GameObject* t2, WeightType wei);
  // The tilt the beam ends at for a state.
  float TargetZ(WeightType w) const;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

// A balance filled from pictures: thing1s / thing2s are the left and right pan's stacks, entry k shows k + 1.
class BalanceWrap : public plat::Component {
  PLAT_COMPONENT(BalanceWrap)
 public:
  plat::Ref<BalanceComponent> balance;
  std::vector<plat::Ref<BalanceThing>> thing1s, thing2s;

  // Hides every stack, shows in each pan the stack that fits its number of pictures and tilts the beam to wei.
  void SetData(const std::vector<std::string>& t1, const std::vector<std::string>& t2, WeightType wei);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
