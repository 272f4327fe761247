// A temporary data folder per test (preferences start empty), the shipped resources folder, a fresh scene,
// the log captured, and the language and preference singletons returned to their first-start state.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/language/LanguageChecker.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/NightModeMgr.h"
#include "platform/Application.h"
#include "platform/DeviceLanguage.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Log.h"
#include "tests/utils/LogCapture.h"

class PrefsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = std::filesystem::temp_directory_path() / ("prefs_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    data = root / "data";
    res = root / "res";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(res);
    oldData = plat::Application::persistentDataPath();
    oldRes = plat::Application::resourcesPath();
    plat::Application::persistentDataPath(data.string());
    UseShippedResources();
    plat::PlayerPrefs::Reload();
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
    plat::Application::persistentDataPath(oldData);
    plat::Application::resourcesPath(oldRes);
    plat::PlayerPrefs::Reload();
    std::filesystem::remove_all(root);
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

  void UseShippedResources() { plat::Application::resourcesPath(PUZZLE_TEST_RESOURCES); }
  void UseTempResources() { plat::Application::resourcesPath(res.string()); }

  static void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  LogCapture log;
  std::filesystem::path root, data, res;
  std::string oldData, oldRes;
};
