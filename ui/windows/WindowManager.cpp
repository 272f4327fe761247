/*
 * Keeps the stack of windows in drawing order: adding a window moves it to the end of the list,
 * and Fresh then copies list positions into sibling index and depth. References to destroyed
 * windows are pruned before the list is read, so counts and positions cover live windows.
 * AddWindow also notifies the new top, while SetTopUnExcuteShowTop stays silent.
 */
#include "ui/windows/WindowManager.h"

#include <algorithm>

void WindowManager::Prune() {
  windows.erase(std::remove_if(windows.begin(), windows.end(), [](const plat::Ref<Window>& w) { return !w; }),
                windows.end());
}

Window* WindowManager::topWindow() {
  Prune();
  return windows.empty() ? nullptr : windows.back().get();
}

int WindowManager::WindowCount() {
  Prune();
  return static_cast<int>(windows.size());
}

Window* WindowManager::GetWindow(int index) {
  Prune();
  if (index < 0 || index >= static_cast<int>(windows.size())) return nullptr;
  return windows[index].get();
}

void WindowManager::Place(Window* win) {
  Prune();
  // Dropping the old entry first keeps a window in the list once: adding A again to A, B gives B,
  // A.
  windows.erase(std::remove_if(windows.begin(), windows.end(), [win](const plat::Ref<Window>& w) { return w == win; }),
                windows.end());
  windows.emplace_back(win);
  if (parent && win->gameObject()->parent() != parent.get()) win->gameObject()->SetParent(parent.get(), false);
  Fresh();
}

void WindowManager::AddWindow(Window* win) {
  if (!win) return;
  Place(win);
  win->NotifyOnTop();
}

void WindowManager::SetTopUnExcuteShowTop(Window* win) {
  if (!win) return;
  Place(win);
}

void WindowManager::RemoveWindow(Window* win) {
  if (!win) return;
  Prune();
  windows.erase(std::remove_if(windows.begin(), windows.end(), [win](const plat::Ref<Window>& w) { return w == win; }),
                windows.end());
  // Depths are not renumbered here: when the middle of 10, 11, 12 goes, 10 and 12 stay until the
  // next Fresh.
  if (Window* top = topWindow()) top->NotifyOnTop();
}

void WindowManager::Fresh() {
  Prune();
  for (size_t i = 0; i < windows.size(); ++i) {
    Window* w = windows[i].get();
    w->gameObject()->SetSiblingIndex(static_cast<int>(i));
    w->depth = StartDepth + static_cast<int>(i);
  }
}

void WindowManager::Reset() {
  windows.clear();
  parent.Reset();
  StartDepth = 10;
}
