/*
 * Forwards UI calls to text, image and pointer-listener objects, and converts sizes between design
 * units and screen pixels. The pointer callbacks live on the listener that
 * UIEventTriggerListener::Get returns for the object; the Component overloads only find that
 * object and hand over. Both size conversions read the canvas and window size on each call, so a
 * result goes stale when the window changes.
 */
#include "ui/helpers/UtilsUGUI.h"

#include <charconv>

#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"

using namespace plat;

void UtilsUGUI::SetText(Text* lab, const char* txt) {
  if (lab) lab->text(txt ? txt : "");
}
void UtilsUGUI::SetText(Text* lab, const std::string& txt) {
  if (lab) lab->text(txt);
}
void UtilsUGUI::SetText(Text* lab, int number) {
  if (lab) lab->text(std::to_string(number));
}
void UtilsUGUI::SetText(Text* lab, float number) {
  if (!lab) return;
  char buf[64];
  // std::to_chars gives the shortest text that reads back as the same float, whatever the locale:
  // 2.0f becomes "2", 0.1f becomes "0.1". It writes no terminator, so the string is built up to
  // r.ptr; 64 bytes hold any float in this form.
  auto r = std::to_chars(buf, buf + sizeof buf, number);
  lab->text(std::string(buf, r.ptr));
}
void UtilsUGUI::SetSprite(Image* _img, const std::string& _sp) {
  if (_img && !_sp.empty()) _img->sprite = _sp;
}
void UtilsUGUI::SetTexture(RawImage* _rawImg, const std::string& tex) {
  if (_rawImg && !tex.empty()) _rawImg->texture = tex;
}

void UtilsUGUI::SetOnClick(GameObject* go, ObjFn callBack) {
  if (auto* l = UIEventTriggerListener::Get(go)) l->onClick = std::move(callBack);
}
void UtilsUGUI::SetOnClick(Component* com, ObjFn callBack) {
  SetOnClick(com ? com->gameObject() : nullptr, std::move(callBack));
}
void UtilsUGUI::AddOnClick(GameObject* go, ObjFn callBack) {
  auto* l = UIEventTriggerListener::Get(go);
  if (!l || !callBack) return;
  // Adding A, B, then C nests the wrappers as ((A, B), C), so they run in that order. A later
  // SetOnClick drops the whole chain.
  ObjFn before = l->onClick;
  if (!before) {
    l->onClick = std::move(callBack);
    return;
  }
  l->onClick = [before = std::move(before), callBack = std::move(callBack)](GameObject* g) {
    before(g);
    callBack(g);
  };
}
void UtilsUGUI::AddOnClick(Component* com, ObjFn callBack) {
  AddOnClick(com ? com->gameObject() : nullptr, std::move(callBack));
}
void UtilsUGUI::SetOnDrag(GameObject* go, ObjDeltaFn callBack) {
  if (auto* l = UIEventTriggerListener::Get(go)) l->onDrag = std::move(callBack);
}
void UtilsUGUI::SetOnDragStart(GameObject* go, ObjFn callBack) {
  if (auto* l = UIEventTriggerListener::Get(go)) l->onDragStart = std::move(callBack);
}
void UtilsUGUI::SetOnDragEnd(GameObject* go, ObjDeltaFn callBack) {
  if (auto* l = UIEventTriggerListener::Get(go)) l->onDragEnd = std::move(callBack);
}

Vec2 UtilsUGUI::DesignSize() { return UICanvasRuntime::CanvasSize(); }

Vec2 UtilsUGUI::UISizeToScreen(Vec2 ui) {
  Vec2 d = DesignSize();
  // Without a design size there is no scale, so the value comes back unconverted.
  if (d.x <= 0 || d.y <= 0) return ui;
  return {ui.x * Screen::width() / d.x, ui.y * Screen::height() / d.y};
}

Vec2 UtilsUGUI::ScreenSizeToUI(Vec2 screen) {
  Vec2 d = DesignSize();
  // Only the screen size divides here, so only it is checked.
  if (Screen::width() <= 0 || Screen::height() <= 0) return screen;
  return {screen.x * d.x / Screen::width(), screen.y * d.y / Screen::height()};
}
