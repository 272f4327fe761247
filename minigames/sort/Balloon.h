// One balloon of the ordering game: its number, colour, size, drift and spin, the bump and the pop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "minigames/sort/BalloonBomb.h"
#include "minigames/sort/logic/BalloonMotion.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "twentyfour/FenShu.h"
#include "twentyfour/play/FenShuComponent.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/tween/OrvTweenScale.h"

class Balloon : public plat::Component {
  PLAT_COMPONENT(Balloon)
 public:
  // A tap on the balloon: its number and itself.
  std::function<void(const std::shared_ptr<FenShu>&, Balloon*)> OnClick;
  plat::Ref<plat::Image> ballIcon;
  plat::Ref<FenShuComponent> numFenShu;
  // The node that spins (the shine on the body); the number sits outside it and stays upright.
  plat::Ref<plat::GameObject> tf;
  plat::Ref<OrvTweenScale> twShow, twCollition;
  float rotSpeedMax = 2;
  // Range of lineSpeed, field units per designed frame.
  plat::Vec2 speedZone{1.5f, 2.5f};
  float lineSpeed = 0;
  // Spin in degrees per designed frame (z only).
  plat::Vec3 zRotSpeed{};
  // Drift in field units per designed frame.
  plat::Vec3 speed{};
  bool isPlaying = false;
  plat::Vec2 radiusZone{100, 120};
  float radius = 0;
  // Scaled so that its 512-unit picture is the balloon's diameter.
  plat::Ref<plat::GameObject> ballTf;
  plat::Ref<OrvClickComponent> btn;
  plat::Ref<plat::GameObject> ball;
  plat::Ref<BalloonBomb> bombEff;
  // The pop sound's resource path.
  std::string se = "se/pop";
  std::shared_ptr<FenShu> fenShu;
  bool isDead = false;
  plat::Color c = plat::Color::White();

  // A new size, spin and speed; not moving, not popped, body unscaled.
  void InitData();
  void SetNumber(const std::shared_ptr<FenShu>& num);
  // Shows the body in colour `color`, picks a direction and plays the show tween; it moves once that ends.
  void Play(const plat::Color& color);
  // The per-frame drift and spin, `frames` designed frames long (only while playing).
  void Advance(float frames);
  void Collition();
  // Hides the body, bursts in its colour, plays its sound; popped and no longer moving.
  void PlayBomb();

  // The motion state in field units, read from and written back to the node's local position.
  BalloonBody Body() const;
  void SetBody(const BalloonBody& b);

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

  // Every sound a balloon plays, by name (tests).
  static inline std::function<void(const std::string&)> OnPlaySe;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;

 private:
  void Wire();
};
