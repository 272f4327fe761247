// Colour and transparency tweeners of the UI tween kit.
#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/tween/kit/KitTweener.h"

// Colours a graphic (the one on this object when target is not set).
class KitTweenColor : public KitTweener {
  PLAT_COMPONENT(KitTweenColor)
 public:
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  plat::Color from = plat::Color::White();
  plat::Color to = plat::Color::White();
  plat::Ref<plat::Graphic> target;
  // The object's colour tweener (added when missing) from the graphic's colour to c, played from its beginning.
  static KitTweenColor* Begin(plat::GameObject* go, float duration, plat::Color c);

 protected:
  void Awake() override;
  void OnSample(float value) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};

// Fades a canvas group on this object, or else the alpha of this object's graphic.
class KitTweenAlpha : public KitTweener {
  PLAT_COMPONENT(KitTweenAlpha)
 public:
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  float from = 1;
  float to = 1;
  static KitTweenAlpha* Begin(plat::GameObject* go, float duration, float alpha);
  float CurrentAlpha() const;

 protected:
  void OnSample(float value) override;
};
