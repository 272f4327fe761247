// Headless screens for the mini-game suites: a temporary data folder, the UI root over a resource folder that
// mirrors the shipped one (a test may put its own play-area resources in front), frames, taps and keys.
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ads/AdsWrap.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/NightModeMgr.h"
#include "minigames/core/BaseGameUI.h"
#include "minigames/core/CalGameExt.h"
#include "minigames/core/OtherGamePanel.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenStage.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/windows/UIManager.h"
#include "utils/UtilsTime.h"

// Gives each test a private UI world. SetUp points the resource and data paths at a folder of its
// own, reloads the preferences, seeds the random source and replaces the video, clock, sound and
// click hooks with lambdas that read or fill the fixture's fields. The test then changes those
// fields and moves time by running frames. TearDown puts hooks and paths back, and a derived SetUp
// has to call this one before it opens a panel.
class MiniGameFixture : public ::testing::Test {
 protected:
  // Resources the test puts in front of the shipped ones: name (without ".json") -> template text.
  virtual std::map<std::string, std::string> ExtraResources() const { return {}; }

  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id keeps test processes that run side by side apart; the delete below clears
    // what an aborted run with the same id left.
    root = std::filesystem::temp_directory_path() / ("mg_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "res");
    const auto extra = ExtraResources();
    for (const auto& e : std::filesystem::directory_iterator(PUZZLE_TEST_RESOURCES)) {
      const std::string stem = e.path().stem().string();
      // A shipped JSON with the same stem is not linked. If it were, the ofstream below would
      // follow the symlink and overwrite the shipped file itself.
      if (e.path().extension() == ".json" && extra.count(stem)) continue;
      std::filesystem::create_symlink(e.path(), root / "res" / e.path().filename());
    }
    for (const auto& [res, text] : extra) std::ofstream(root / "res" / (res + ".json")) << text;
    oldData = plat::Application::persistentDataPath();
    oldRes = plat::Application::resourcesPath();
    plat::Application::persistentDataPath((root / "data").string());
    plat::Application::resourcesPath((root / "res").string());
    plat::PlayerPrefs::Reload();
    plat::Random::Seed(7);
    test_support::FreshScreenStage();
    videoReady = false;
    OtherGamePanel::VideoReady() = [this] { return videoReady; };
    BaseGameUI::Clock() = [this] { return wallSecond; };
    BaseGameUI::OnPlaySe = [this](const std::string& s) { sounds.push_back(s); };
    CalGameExt::stage = CalGameExt::MainPanelStage::Game;
    // Taps in a test come faster than a finger; each one is a second after the last.
    OrvClickComponent::Clock() = [this] { return clickMs += 1000; };
  }
  void TearDown() override {
    // These hooks are static and their lambdas captured this fixture, so they have to be replaced
    // before the fixture is destroyed.
    OtherGamePanel::VideoReady() = [] { return AdsWrap::IsReadyVideo(); };
    BaseGameUI::Clock() = [] { return static_cast<int64_t>(0); };
    BaseGameUI::OnPlaySe = nullptr;
    OrvClickComponent::Clock() = [] { return UtilsTime::GetNowMilSecond(); };
    CalGameExt::Open24 = nullptr;
    CalGameExt::OpenSinglePanel = nullptr;
    CalGameExt::OpenDoublePanel = nullptr;
    plat::UIRenderBridge::Attach(nullptr);
    plat::Engine::Reset();
    plat::Input::Clear();
    UIManager::inst().Reset();
    plat::Templates::ClearCache();
    plat::Application::persistentDataPath(oldData);
    plat::Application::resourcesPath(oldRes);
    plat::PlayerPrefs::Reload();
    // remove_all deletes the symlinks themselves, not the shipped files they point to.
    std::filesystem::remove_all(root);
  }

  static void Frames(int n) { test_support::Frames(n); }
  // Sixty frames make a second. The added half rounds, so 2.1 s gives 126 frames even if the float
  // product falls just under that.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  static void TapNode(plat::GameObject* g) { test_support::TapCentre(g); }
  static void Key(plat::Key k) { test_support::PressKey(k); }
  static bool On(plat::GameObject* g) { return g && g->activeInHierarchy(); }
  static std::string TextOf(plat::Text* t) { return t ? t->text() : "<none>"; }
  static std::string Txt(const std::string& key) { return LanguageManager::inst().GetTxt(key); }

  bool videoReady = false;
  // Running frames does not move this; a test that needs wall time to pass adds to it.
  int64_t wallSecond = 1000;
  int64_t clickMs = 0;
  std::vector<std::string> sounds;
  LogCapture log;
  std::filesystem::path root;
  std::string oldData, oldRes;
};
