/*
 * Base behaviour of a screen: it shows and hides its object, keeps WindowManager's list in step
 * and runs the hooks of derived classes and the outside callbacks. The ByTransform methods go
 * through WindowTransformManager's transitions. The remaining helpers pass clicks, texts and
 * images to UtilsUGUI.
 */
#include "ui/windows/Window.h"

#include "platform/ui/Graphic.h"
#include "ui/helpers/UtilsUGUI.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTransform.h"

PLAT_REGISTER_COMPONENT(Window);

plat::GameObject* WindowsContainer() { return WindowManager::inst().parent.get(); }

void Window::Awake() {
  // Found before DoInit so that derived classes can use PanelTransform there; with several matches
  // the last one wins.
  contentPanel = nullptr;
  for (auto& c : gameObject()->components())
    if (std::string(c->TypeName()) == "OrvPanel") contentPanel = c.get();
  DoInit();
}

plat::Transform& Window::PanelTransform() { return contentPanel ? contentPanel->transform() : transform(); }

void Window::Show() {
  isShowing = true;
  gameObject()->SetActive(true);
  WindowManager::inst().AddWindow(this);
  DoShow();
  if (OnShow) OnShow();
}

void Window::Hide() {
  // State and window list are updated before DoHide and OnHide, so those already see the window as
  // gone.
  isShowing = false;
  gameObject()->SetActive(false);
  WindowManager::inst().RemoveWindow(this);
  DoHide();
  if (OnHide) OnHide();
}

void Window::NotifyOnTop() {
  DoTop();
  if (OnTop) OnTop();
}

bool Window::isTop() const { return WindowManager::inst().topWindow() == this; }

void Window::ShowByTransform(std::function<void()> onEnd, int tfType) {
  WindowTransformManager::inst().PlayTransform(this, std::move(onEnd), tfType);
}

void Window::HideByTransform(std::function<void()> onEnd, int tfType) {
  auto& wm = WindowManager::inst();
  if (isTop() && wm.WindowCount() >= 2) {
    // The transition is played on the window beneath while this one is still shown, and this one
    // hides at its end. With 3 windows the lower index is 1; the count test keeps it from going
    // below 0.
    Window* lower = wm.GetWindow(wm.WindowCount() - 2);
    plat::Ref<Window> self(this);
    WindowTransformManager::inst().PlayTransform(
        lower,
        [self, onEnd] {
          if (self) self->Hide();
          if (onEnd) onEnd();
        },
        tfType);
    return;
  }
  Hide();
  if (onEnd) onEnd();
}

void Window::SetActive(plat::GameObject* obj, bool active) {
  if (obj) obj->SetActive(active);
}
void Window::SetActive(plat::Component* comp, bool active) {
  if (comp) comp->gameObject()->SetActive(active);
}
void Window::SetOnClick(plat::GameObject* obj, std::function<void()> callback) {
  // The wrapper drops the object argument and lets an empty callback be passed.
  UtilsUGUI::SetOnClick(obj, [cb = std::move(callback)](plat::GameObject*) {
    if (cb) cb();
  });
}
void Window::SetOnClick(plat::Component* comp, std::function<void()> callback) {
  if (comp) SetOnClick(comp->gameObject(), std::move(callback));
}
void Window::SetText(plat::Text* text, const std::string& s) { UtilsUGUI::SetText(text, s); }
void Window::SetText(plat::Text* text, int n) { UtilsUGUI::SetText(text, n); }
void Window::SetSprite(plat::Image* image, const std::string& sprite) { UtilsUGUI::SetSprite(image, sprite); }
void Window::SetTexture(plat::RawImage* image, const std::string& texture) { UtilsUGUI::SetTexture(image, texture); }
