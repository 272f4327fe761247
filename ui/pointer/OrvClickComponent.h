// Tap target that is not a button: press-in scale, click sound, a cool-down against double taps, and
// tap/press/release callbacks.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/sound/AudioSource.h"
#include "framework/sound/SoundClassify.h"
#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Template.h"

class OrvClickComponent : public plat::Component,
                          public plat::IPointerClickHandler,
                          public plat::IPointerDownHandler,
                          public plat::IPointerUpHandler,
                          public plat::IPointerExitHandler {
  PLAT_COMPONENT(OrvClickComponent)
 public:
  using ObjFn = std::function<void(plat::GameObject*)>;
  bool hasClickSe = true;
  std::shared_ptr<AudioClip> ac;
  SoundClassify::SeType seType = SoundClassify::SeType::Click1;
  ObjFn OnClick, OnDown, OnUp;
  // Milliseconds after an accepted tap during which further taps are ignored.
  int cd = 200;
  // Time of the last accepted tap in milliseconds.
  int64_t pct = 0;
  bool hasDownScale = true;
  float downScale = 0.9f;
  std::any data;

  // The millisecond clock taps are timed with (the wall clock; tests replace it).
  static std::function<int64_t()>& Clock();

  void OnPointerClick(plat::PointerEventData& e) override;
  void OnPointerDown(plat::PointerEventData& e) override;
  void OnPointerUp(plat::PointerEventData& e) override;
  void OnPointerExit(plat::PointerEventData& e) override;
  // Editing aid: a centred black "Button" label stretched over the object when it has no text yet.
  void AddText_Editor();
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void Release();
  bool pressed_ = false;
};
