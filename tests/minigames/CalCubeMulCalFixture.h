// A cube or mixed-arithmetic game resource built headless under a stand-in for the panel's game area, its play
// area(s) set up the way the panels do it (SetUI, SetData, Replay), without clock or score texts.
#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "minigames/core/CalGameWrap.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"
#include "tests/utils/LogCapture.h"
#include "ui/windows/UIManager.h"

class CalCubeMulCalFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data = std::filesystem::temp_directory_path() / ("cubemulcal_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    plat::Application::persistentDataPath(data.string());
    plat::Application::resourcesPath(PUZZLE_TEST_RESOURCES);
    plat::PlayerPrefs::Reload();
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
    plat::Random::Seed(7);
  }
  void TearDown() override {
    plat::Engine::Reset();
    UIManager::inst().Reset();
    std::filesystem::remove_all(data);
  }

  // The resource under a 1080 x 1580 game area, with no template errors.
  CalGameWrap* Load(const std::string& resource) {
    plat::GameObject* par = plat::GameObject::Create("gamePar", UIManager::inst().root.get());
    par->transform().sizeDelta = {1080, 1580};
    plat::GameObject* go = plat::Templates::Instantiate(resource, par);
    EXPECT_NE(go, nullptr) << resource;
    if (!go) return nullptr;
    EXPECT_EQ(plat::Templates::lastErrorCount(), 0) << resource << ": " << FirstError();
    auto* wrap = go->GetComponent<CalGameWrap>();
    EXPECT_NE(wrap, nullptr) << resource;
    return wrap;
  }
  // A play area started as a panel starts it.
  static void Start(BaseGameUI* ui, int game, CalGameModeType mode, int hard) {
    ui->SetUI(nullptr, nullptr);
    ui->SetData(nullptr, game, static_cast<int32_t>(mode), hard);
    ui->Replay();
  }
  static void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) plat::Engine::inst().Step(dt);
  }
  std::string FirstError() const { return log.Errors().empty() ? std::string() : log.Errors().front(); }

  std::filesystem::path data;
  LogCapture log;
};
