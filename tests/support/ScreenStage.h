// A fresh stage for tests that build real screens from the shipped templates: silent audio, a new scene at the
// design size, empty input, the screens' layers and the day look.
#pragma once

#include "framework/settings/NightModeMgr.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"
#include "ui/windows/UIManager.h"

namespace test_support {

inline void FreshScreenStage() {
  if (!plat::audio::AudioSystem::inst().IsOpen()) {
    plat::audio::AudioConfig quiet;
    quiet.driver = "dummy";
    plat::audio::AudioSystem::inst().Open(quiet);
  }
  plat::Engine::Reset();
  plat::Input::Clear();
  plat::EventSystem::inst().Reset();
  plat::Screen::SetSize(1080, 1920);
  plat::Templates::ClearCache();
  UIManager::inst().Reset();
  plat::UICanvasRuntime::Install();
  UIManager::inst().Init();
  NightModeMgr::inst().IsOpen(false);
}

// Runs n frames of 1/60 s.
inline void Frames(int n) {
  for (int i = 0; i < n; ++i) plat::Engine::inst().Step(1.0f / 60.0f);
}

// Presses and releases the pointer on the node's centre, a frame each.
inline void TapCentre(plat::GameObject* g) {
  ASSERT_NE(g, nullptr);
  plat::UICanvasRuntime::LayoutAll();
  plat::Vec2 px = plat::Screen::CanvasToPixel(plat::RectUtil::WorldCenter(g->transform()));
  plat::Input::PushPointer(plat::InputEvent::Type::PointerDown, px);
  Frames(1);
  plat::Input::PushPointer(plat::InputEvent::Type::PointerUp, px);
  Frames(1);
}

// Presses and releases a key, a frame each.
inline void PressKey(plat::Key k) {
  plat::Input::PushKey(k, true);
  Frames(1);
  plat::Input::PushKey(k, false);
  Frames(1);
}

}  // namespace test_support
