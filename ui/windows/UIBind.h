// Binding a screen's fields to its template: the component of a field's type on the child at a fixed path.
// A missing path or component is a fault of the template; it is logged with the screen and path, and the
// field stays empty so the rest of the screen still works.
#pragma once

#include <functional>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/tween/OrvTweenBase.h"
#include "ui/windows/Window.h"

namespace ui_bind {

inline plat::GameObject* Child(plat::GameObject* root, const std::string& path) {
  if (!root) return nullptr;
  plat::GameObject* g = path.empty() ? root : root->FindChild(path);
  if (!g) plat::Debug::LogError("template " + root->name() + " has no child \"" + path + "\"");
  return g;
}

template <typename T>
T* Get(plat::GameObject* root, const std::string& path) {
  plat::GameObject* g = Child(root, path);
  if (!g) return nullptr;
  T* c = g->GetComponent<T>();
  if (!c) plat::Debug::LogError("template " + root->name() + ": \"" + path + "\" lacks the bound component");
  return c;
}

// A panel's scale tween played forward, with no end callback.
inline void PlayForward(OrvTweenBase* tw) {
  if (!tw) return;
  tw->isRever = false;
  tw->OnEnd = nullptr;
  tw->Play();
}

// The closing of a panel: its tween in reverse, then the window hidden, then `after` when there is one.
// Without a tween the window hides at once.
inline void CloseWithTween(Window* win, OrvTweenBase* tw, std::function<void()> after) {
  plat::Ref<Window> self(win);
  auto finish = [self, after](OrvTweenBase*) {
    if (self) self->Hide();
    if (after) after();
  };
  if (!tw) {
    finish(nullptr);
    return;
  }
  tw->isRever = true;
  tw->OnEnd = finish;
  tw->Play();
}

}  // namespace ui_bind
