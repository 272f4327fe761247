// A temporary data folder per test (preferences start empty), the shipped resources folder, a fresh scene,
// the log captured, and the language and preference singletons returned to their first-start state.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "framework/language/LanguageChecker.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/NightModeMgr.h"
#include "platform/DeviceLanguage.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

class PrefsFixture : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    plat::Engine::Reset();
    // The shipped table is read once per process; make sure that read sees the shipped folder.
    (void)LanguageList::inst();
    ResetLanguage();
    NightModeMgr& night = NightModeMgr::inst();
    night.isInit = false;
    night._isOpen = false;
    night.OnSwitch = {};
  }
  void TearDown() override {
    plat::Engine::Reset();
    plat::DeviceLanguage::SetOverride(std::nullopt);
    TempFolderTest::TearDown();
  }

  // A language manager that has not chosen yet, detecting from the given locale.
  static void ResetLanguage(const std::string& deviceLocale = "en_US.UTF-8") {
    plat::DeviceLanguage::SetOverride(deviceLocale);
    LanguageChecker::inst().GetLanguageType = {};
    LanguageManager& lm = LanguageManager::inst();
    lm.isInit = false;
    lm.UseSystemLanguage = true;
    lm.CanChangeWhenUseSystem = true;
    lm.GetTxtLogic = {};
    lm.OnLanguageChange = {};
  }
  // A new process on the same device: preferences re-read from the file, language chosen again.
  static void Restart(const std::string& deviceLocale) {
    plat::PlayerPrefs::Reload();
    ResetLanguage(deviceLocale);
    LanguageManager::inst().Init();
  }
};
