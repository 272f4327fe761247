// The older promotion button: an animation of the current app's frames with its name; each time the
// animation completes the next app of the shipped table takes its place, and a click opens its web page.
#pragma once

#include <cstdint>
#include <vector>

#include "ads/Interpolate.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "ui/animation/OrvSpriteAnimation.h"

class InterpolateComponent : public plat::Component {
  PLAT_COMPONENT(InterpolateComponent)
 public:
  plat::Ref<plat::GameObject> btn;
  plat::Ref<OrvSpriteAnimationResources> ani;
  plat::Ref<plat::Text> txt;
  int32_t curIndex = 0;

  // Rows to rotate through; the shipped table unless set.
  std::vector<Interpolate> rows;

  // Advances to the next row (wrapping) and restarts the animation with its frames and name.
  void PlayNext();
  // Opens the current row's web page.
  void OnClick();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 protected:
  void Awake() override;

 private:
  void Apply();
};
