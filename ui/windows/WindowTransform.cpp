/*
 * Slides a window's panel into place over the previous top window, then runs the caller's
 * callback. PlayTransform picks a stored transition, Play keeps the callback, and DoPlay shows the
 * window and starts the Slide coroutine, which finishes through End. Init has to run first, or the
 * slots are empty and windows appear without a slide.
 */
#include "ui/windows/WindowTransform.h"

#include "framework/core/MyRoutineRunner.h"
#include "platform/Engine.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowManager.h"

void WindowTransformBase::Play(Window* win, std::function<void()> onEnd) {
  if (!win) return;
  OnEnd = std::move(onEnd);
  DoPlay(win);
}

void WindowTransformBase::End() {
  // Emptying OnEnd before the call lets the callback start another Play here without its new
  // callback being wiped.
  auto cb = std::move(OnEnd);
  OnEnd = nullptr;
  if (cb) cb();
}

void WindowTf_Move::DoPlay(Window* win) {
  auto& wm = WindowManager::inst();
  Window* previous = wm.topWindow();
  win->Show();
  if (previous && previous != win) {
    // The previous top keeps covering the entering window until the slide starts.
    wm.SetTopUnExcuteShowTop(previous);
    auto& tm = WindowTransformManager::inst();
    if (tm.topGo) tm.topGo->SetActive(true);
    ienum = ThreadAsynManager::inst()->StartCoroutine(Slide(plat::Ref<Window>(win)));
  } else {
    End();
  }
}

plat::Routine WindowTf_Move::Slide(plat::Ref<Window> win) {
  co_await plat::NextFrame{};
  // Both exits go through here, so a window destroyed during the slide still lifts the blocker and
  // runs the callback. The blocker goes first, so isPlaying is already false inside the callback.
  auto finish = [this] {
    auto& tm = WindowTransformManager::inst();
    if (tm.topGo) tm.topGo->SetActive(false);
    End();
  };
  if (!win) {
    finish();
    co_return;
  }
  WindowManager::inst().SetTopUnExcuteShowTop(win.get());
  win->PanelTransform().localPosition = from;
  // A linear position tween of the content panel from `from` to `to`.
  float t = 0;
  while (t < duration) {
    co_await plat::NextFrame{};
    if (!win) break;
    t += plat::Time::deltaTime();
    // With 0.3 s from x = -540, 0.1 s gives k = 1/3 and x = -360; the cap stops a long frame from
    // overshooting.
    float k = duration > 0 ? std::min(1.0f, t / duration) : 1.0f;
    win->PanelTransform().localPosition = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k,
                                           from.z + (to.z - from.z) * k};
  }
  if (win) win->PanelTransform().localPosition = to;
  finish();
}

void WindowTransformManager::Init(plat::GameObject* root) {
  topGo.Reset(root ? root->FindChild("top") : nullptr);
  if (topGo) topGo->SetActive(false);
  tfs[static_cast<int>(TransformType::LeftToRight)] =
      std::make_shared<WindowTf_Move>(plat::Vec3{-540, 0, 0}, plat::Vec3{0, 0, 0}, 0.3f);
  tfs[static_cast<int>(TransformType::RightToLeft)] =
      std::make_shared<WindowTf_Move>(plat::Vec3{540, 0, 0}, plat::Vec3{0, 0, 0}, 0.3f);
}

void WindowTransformManager::PlayTransform(Window* win, std::function<void()> onEnd, int tfType) {
  if (tfType >= 0 && tfType < static_cast<int>(tfs.size()) && tfs[tfType]) {
    tfs[tfType]->Play(win, std::move(onEnd));
    return;
  }
  // A type without a slot, such as -1 or 2, shows the window at once and runs the callback
  // directly.
  if (win) win->Show();
  if (onEnd) onEnd();
}
