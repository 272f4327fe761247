// Number tween: a displayed number counting from one value to another, shown in a UI text or passed on.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Graphic.h"
#include "ui/tween/OrvTweenBase.h"

class OrvTweenNumber : public OrvTweenBase {
  PLAT_COMPONENT(OrvTweenNumber)
 public:
  using DisplayFn = std::function<void(OrvTweenNumber*, float)>;
  float from = 0;
  float to = 0;
  plat::Ref<plat::Text> text;
  // Written before the number.
  std::string forwardSuffix;
  float curNumber = 0;
  DisplayFn DisplayLogic;
  // Show whole numbers (truncated toward zero) rather than the float text.
  bool isDefaultIntShow = true;

  void ResetToFrom() override { DoUpdate(0, 0); }
  void SetToTarget() override { DoUpdate(1, 1); }
  void DoUpdate(float progress, float value) override;

  // Forms on an object start from the tween's curNumber; text forms put the tween on the text's object,
  // show the number in it and start from the number it shows.
  static OrvTweenNumber* To(plat::GameObject* caller, float start, float target, float second, EndFn onEnd = nullptr,
                            float delay = 0, SpaceType spaceType = SpaceType::Local,
                            EaseType easeType = EaseType::Line);
  static OrvTweenNumber* To(plat::GameObject* caller, float target, float second, EndFn onEnd = nullptr,
                            float delay = 0, SpaceType spaceType = SpaceType::Local,
                            EaseType easeType = EaseType::Line);
  static OrvTweenNumber* To(plat::Text* txt, float start, float target, float second, EndFn onEnd = nullptr,
                            float delay = 0, SpaceType spaceType = SpaceType::Local,
                            EaseType easeType = EaseType::Line);
  static OrvTweenNumber* To(plat::Text* txt, float target, float second, EndFn onEnd = nullptr, float delay = 0,
                            SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
  void To(float start, float target, float second, EndFn onEnd = nullptr, float delay = 0);
  // Starts from curNumber, or from the number shown in text when there is one.
  void To(float target, float second, EndFn onEnd = nullptr, float delay = 0);

  // The number a text shows once forwardSuffix is taken out; 0 when it does not parse.
  static float ParseShown(const std::string& shown, const std::string& forwardSuffix);
  // forwardSuffix followed by the number as this tween writes it.
  std::string FormatNumber(float v) const;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
