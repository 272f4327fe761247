// UI operations on texts, pictures, tweens, pointer callbacks and screen sizes; absent targets
// are skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "ui/pointer/UIEventTriggerListener.h"
#include "ui/tween/OrvTweenBase.h"
#include "ui/tween/UtilsTween.h"

class UtilsUGUI {
 public:
  // An absent string (nullptr) clears the text.
  static void SetText(plat::Text* lab, const char* txt);
  static void SetText(plat::Text* lab, const std::string& txt);
  static void SetText(plat::Text* lab, int number);
  static void SetText(plat::Text* lab, float number);
  // Shown only when both are present (an empty path counts as absent).
  static void SetSprite(plat::Image* _img, const std::string& _sp);
  static void SetTexture(plat::RawImage* _rawImg, const std::string& tex);

  // Plays a tween with its own duration, end callback and delay.
  static void PlayTween(OrvTweenBase* tween) { UtilsTween::PlayTween(tween); }
  static void DisabledTween(OrvTweenBase* tween) { UtilsTween::DisabledTween(tween); }
  template <typename List>
  static void DisabledTweens(const List& tweens) {
    UtilsTween::DisabledTweens(tweens);
  }

  using ObjFn = UIEventTriggerListener::ObjFn;
  using ObjDeltaFn = UIEventTriggerListener::ObjDeltaFn;
  // The click callback of the object's pointer-event listener, replacing the previous one.
  static void SetOnClick(plat::GameObject* go, ObjFn callBack);
  static void SetOnClick(plat::Component* com, ObjFn callBack);
  // Adds a click callback after those already set.
  static void AddOnClick(plat::GameObject* go, ObjFn callBack);
  static void AddOnClick(plat::Component* com, ObjFn callBack);
  static void SetOnDrag(plat::GameObject* go, ObjDeltaFn callBack);
  static void SetOnDragStart(plat::GameObject* go, ObjFn callBack);
  static void SetOnDragEnd(plat::GameObject* go, ObjDeltaFn callBack);

  // UI units to pixels: x × screen width ÷ design width, y × screen height ÷ design height; and back.
  static plat::Vec2 UISizeToScreen(plat::Vec2 ui);
  static plat::Vec2 ScreenSizeToUI(plat::Vec2 screen);
  // The design size used by the two conversions: the canvas size of the current window.
  static plat::Vec2 DesignSize();
};
