// A fresh stage for tests that build real screens from the shipped templates: silent audio, a new scene at the
// design size, empty input, the screens' layers and the day look.
#pragma once

#include "framework/settings/NightModeMgr.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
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

}  // namespace test_support
