// A small particle burst drawn with flat shapes: it spawns Image nodes under itself with a velocity, gravity,
// a fade and a lifetime, and keeps finished nodes inactive for reuse. Advanced per frame.
#pragma once

#include <functional>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"

class OrvParticles : public plat::Component {
  PLAT_COMPONENT(OrvParticles)
 public:
  int maxParticles = 60;
  int burstCount = 24;  // particles made at once by Play
  float emitRate = 0;   // further particles per second while emitting
  float duration = 1;   // seconds of emission (emitRate > 0)
  bool loop = false;    // emit for ever
  plat::Vec2 lifeTime{0.5f, 0.9f};
  plat::Vec2 speed{250, 450};  // units per second
  plat::Vec2 angle{0, 360};    // launch direction in degrees; 0 is straight up
  float gravity = 900;         // units per second squared, downwards
  plat::Vec2 startSize{14, 26};
  float endScale = 0.3f;       // size at the end of a life, as a share of the start size
  plat::Vec2 spin{-180, 180};  // degrees per second
  plat::Color color1 = plat::Color::White();
  plat::Color color2{1, 0.8f, 0.2f, 1};
  bool fade = true;  // alpha falls to 0 over the life
  plat::Image::Shape shape = plat::Image::Shape::Circle;
  std::string sprite;  // optional picture instead of the plain shape
  bool playOnEnable = true;
  // Raised once every particle of a play has died and emission is over.
  std::function<void(OrvParticles*)> OnStopped;

  void Play();
  // Stops emitting; with clear the live particles go at once.
  void Stop(bool clear = false);
  bool isPlaying() const { return playing_; }
  int AliveCount() const;
  // Nodes made so far (live and idle); reuse keeps it at the largest number alive at once.
  int NodeCount() const { return static_cast<int>(parts_.size()); }

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  struct Part {
    plat::Ref<plat::GameObject> node;
    plat::Ref<plat::Image> img;
    plat::Vec2 vel{};
    float age = 0, life = 1, size = 10, spin = 0;
    plat::Color color;
    bool alive = false;
  };
  void Emit(int n);
  void Apply(Part& p) const;
  std::vector<Part> parts_;
  bool playing_ = false;
  bool emitting_ = false;
  float emitTime_ = 0;
  float emitCarry_ = 0;
};
