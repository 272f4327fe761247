// The stack of shown windows: index 0 is the bottom, the last entry is the top and gets the back key.
#pragma once

#include <typeinfo>
#include <vector>

#include "platform/Scene.h"
#include "ui/windows/Window.h"
#include "utils/SingerObject.h"

class WindowManager : public SingerObject<WindowManager> {
 public:
  std::vector<plat::Ref<Window>> windows;
  plat::Ref<plat::GameObject> parent;
  int StartDepth = 10;

  Window* topWindow();
  int WindowCount();
  Window* GetWindow(int index);
  void AddWindow(Window* win);
  void RemoveWindow(Window* win);
  // Like AddWindow without DoTop/OnTop: transitions reorder drawing silently.
  void SetTopUnExcuteShowTop(Window* win);
  void Fresh();
  template <typename T>
  bool IsWindowShowing() {
    Prune();
    for (auto& w : windows)
      if (w && typeid(*w.get()) == typeid(T) && w->isShowing) return true;
    return false;
  }
  template <typename T>
  bool IsWindowTop() {
    Window* t = topWindow();
    return t && typeid(*t) == typeid(T);
  }
  // Forget every window (tests, or a fresh start).
  void Reset();

 private:
  void Prune();
  void Place(Window* win);
};
