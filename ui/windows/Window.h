// Base of every screen and panel, and the convention for a screen's singleton instance from its template.
#pragma once

#include <functional>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Template.h"

namespace plat {
class Text;
class Image;
class RawImage;
}  // namespace plat

class Window : public plat::Component {
  PLAT_COMPONENT(Window)
 public:
  std::function<void()> OnShow, OnHide, OnTop;
  // The panel component on the window's own object; transitions move it (the window's own rect without one).
  plat::Ref<plat::Component> contentPanel;
  int depth = 0;
  bool isShowing = false;

  void Show();
  void Hide();
  void ShowByTransform(std::function<void()> onEnd, int tfType);
  void HideByTransform(std::function<void()> onEnd, int tfType);
  void NotifyOnTop();
  bool isTop() const;
  // The transform a transition slides: the content panel's, or the window's own.
  plat::Transform& PanelTransform();

  virtual void DoApplicationFocus(bool focus) {}
  // The back key reached this window while it is on top; by default it pops the stack.
  virtual void DoPauseKey() { Hide(); }
  virtual void ReLoad() {}
  virtual void DoInit() {}
  virtual void DoShow() {}
  virtual void DoHide() {}
  virtual void DoTop() {}

  // Conveniences for screens.
  static void SetActive(plat::GameObject* obj, bool active);
  static void SetActive(plat::Component* comp, bool active);
  static void SetOnClick(plat::GameObject* obj, std::function<void()> callback);
  static void SetOnClick(plat::Component* comp, std::function<void()> callback);
  static void SetText(plat::Text* text, const std::string& s);
  static void SetText(plat::Text* text, int n);
  static void SetSprite(plat::Image* image, const std::string& sprite);
  static void SetTexture(plat::RawImage* image, const std::string& texture);

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focus) override { DoApplicationFocus(focus); }
};

// Screen singleton from a template: T declares `static constexpr const char* UIPath`. The first use instantiates
// the template under the "windows" container and adds (or takes) the T component; that runs its DoInit but does
// not put it on the stack.
template <typename T>
class WindowInst {
 public:
  static T* inst() {
    if (T* t = held().get()) return t;
    T* t = Create();
    held().Reset(t);
    return t;
  }
  static bool exists() { return held().get() != nullptr; }
  // Preloads the template without instantiating it.
  static void Preload() { plat::Templates::Load(T::UIPath); }

 private:
  static T* Create();
  static plat::Ref<T>& held() {
    static plat::Ref<T> r;
    return r;
  }
};

plat::GameObject* WindowsContainer();

template <typename T>
T* WindowInst<T>::Create() {
  plat::GameObject* parent = WindowsContainer();
  plat::GameObject* go = plat::Templates::Instantiate(T::UIPath, parent);
  if (!go) {
    // A missing template is a fault of the build; an empty window keeps the game running.
    plat::Debug::LogError(std::string("window template missing: ") + T::UIPath);
    go = plat::GameObject::Create(T::UIPath, parent);
  }
  if (T* t = go->GetComponent<T>()) return t;
  return go->AddComponent<T>();
}
