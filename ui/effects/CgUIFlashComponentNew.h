// Flashes a UI graphic through a list of colours for a while, counted in frames, then restores its colour.
#pragma once

#include <functional>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"

class CgUIFlashComponentNew : public plat::Component {
  PLAT_COMPONENT(CgUIFlashComponentNew)
 public:
  using FlashFn = std::function<void(CgUIFlashComponentNew*)>;
  FlashFn StartFlashEvent, StopFlashEvent;
  plat::Ref<plat::Graphic> widget;  // the graphic on this object when not set
  float flashTime = 0.5f;
  int onesPerFrames = 3;
  // Each frame counts as this long, whatever the real frame time, so a flash lasts a fixed number of frames.
  float oneFramePerSeconds = 0.02f;
  bool isFlash = false;
  plat::Color defaultRed{0.8f, 0, 0, 1};
  plat::Color oldColor = plat::Color::White();
  std::vector<plat::Color> colors;
  int curIndex = 0;
  float curSecond = 0;
  int curFrames = 0;

  // Flashes through colors; with none, between defaultRed and the remembered colour; a single colour
  // alternates with the remembered colour.
  void Flash();
  void Flash(const std::vector<plat::Color>& list);
  // Restores the remembered colour and raises StopFlashEvent (when flashing).
  void Stop();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
