// Step transforms: move, move-and-scale or turn a scene object in a fixed number of 0.02 s steps, run on the
// fixed-step update after an optional delay.
#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class CgTransform : public plat::Component {
  PLAT_COMPONENT(CgTransform)
 public:
  using ObjectFn = std::function<void(plat::GameObject*)>;
  // The step the transforms count in; it is the fixed step they are made for, whatever the engine runs at.
  static constexpr float kStep = 0.02f;

  float DelayTime = 0;
  float Time = 0.5f;
  ObjectFn OnStart, OnEnd, OnBreak;
  bool IsOpen = false;
  bool IsEnd = false;
  int stepCount = 0;
  float curTime = 0;
  bool isDelayed = false;

  // Starts the transform; when it is already running only IsEnd is cleared.
  void StartTransform();
  // Normal end (OnEnd); does nothing more than setting IsEnd when not running.
  void StopTransform();
  // Interrupted end (OnBreak).
  void BeBreakTransform();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  virtual void DoStartTransform() {}
  virtual void DoStepTransform() {}
  virtual void DoEndTransform() {}
  void FixedUpdate() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void End(const ObjectFn& callback);
};

// Adds Distance to the world position over the run.
class CgTransformPosition : public CgTransform {
  PLAT_COMPONENT(CgTransformPosition)
 public:
  plat::Vec3 Distance{0, -0.5f, 0};
  plat::Vec3 stepDistance{};
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void DoStartTransform() override;
  void DoStepTransform() override;
};

// Moves like CgTransformPosition and brings the uniform local scale to Scale.
class CgTransformPositionAndScale : public CgTransform {
  PLAT_COMPONENT(CgTransformPositionAndScale)
 public:
  plat::Vec3 Distance{0, -0.5f, 0};
  float Scale = 1;
  plat::Vec3 stepDistance{};
  float stepScale = 0;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void DoStartTransform() override;
  void DoStepTransform() override;
};

// Turns the local angles to Rotation (degrees).
class CgTransformRotation : public CgTransform {
  PLAT_COMPONENT(CgTransformRotation)
 public:
  plat::Vec3 Rotation{};
  plat::Vec3 stepRotation{};
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void DoStartTransform() override;
  void DoStepTransform() override;
};
