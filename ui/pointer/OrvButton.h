// Button that presses in with a small scale animation and plays a click sound before raising OnClick.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/sound/AudioSource.h"
#include "framework/sound/SoundClassify.h"
#include "platform/ui/Selectable.h"
#include "ui/tween/OrvTweenScale.h"

class OrvButton : public plat::Button {
  PLAT_COMPONENT(OrvButton)
 public:
  bool hasClickSe = true;
  // The clip to play; when absent the effect seType.
  std::shared_ptr<AudioClip> ac;
  SoundClassify::SeType seType = SoundClassify::SeType::Click1;
  // Raised with the button's own object.
  std::function<void(plat::GameObject*)> OnClick;
  bool hasDownScale = true;
  float downScale = 0.9f;
  float originScale = 1;
  static constexpr float kPressSeconds = 0.12f;

  void OnPointerDown(plat::PointerEventData& e) override;
  void OnPointerUp(plat::PointerEventData& e) override;
  void OnPointerExit(plat::PointerEventData& e) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void ScaleTo(float s);
  // The press animation's own scale tween, apart from any scale tween the template puts on the button.
  plat::Ref<OrvTweenScale> press_;
};
