/*
 * Checks the program's entry component from waking to saving: it starts the services, runs the
 * game's own init, routes the back key to the top window or message box, and saves when the
 * application is paused. Subclasses that count calls stand in for the game and a window. Key
 * presses reach the entry through the canvas runtime, so they need engine steps to be seen.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "framework/core/ErrorCatch.h"
#include "framework/settings/MoneyManager.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "tests/support/TempFolder.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/ProjectEntry.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowManager.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
class CountingEntry : public ProjectEntry {
  PLAT_COMPONENT(CountingEntry)
 public:
  int inits = 0, saves = 0;
  void DoInit() override { ++inits; }
  void DoSave() override { ++saves; }
};

class BackWin : public Window {
  PLAT_COMPONENT(BackWin)
 public:
  int backs = 0;
  void DoPauseKey() override { ++backs; }
};

// The temporary folder comes first, so files written by a test land there. The canvas runtime is
// installed after the engine reset.
class ProjectEntryTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    Engine::Reset();
    UIManager::inst().Reset();
    Input::Clear();
    UICanvasRuntime::Install();  // input is read at frame start by the canvas runtime
  }
  // Press and release get a frame each, so the key is seen going down once and is up again for the
  // next press.
  static void PressBack() {
    Input::PushKey(Key::Escape, true);
    Engine::inst().Step(1.0f / 60);
    Input::PushKey(Key::Escape, false);
    Engine::inst().Step(1.0f / 60);
  }
};
}  // namespace

TEST_F(ProjectEntryTest, StartsServicesThenTheGameAndRoutesTheBackKey) {
  auto* entry = GameObject::Create("entry")->AddComponent<CountingEntry>();
  // The object is active, so adding the component already wakes it and runs DoInit without a step.
  EXPECT_EQ(entry->inits, 1);
  ASSERT_TRUE(UIManager::inst().root);
  EXPECT_FALSE(Files::Exists(ErrorCatch::LogPath())) << "not a test build: no log file";
  PressBack();  // empty stack: nothing happens

  auto* w = GameObject::Create("w", WindowManager::inst().parent.get())->AddComponent<BackWin>();
  w->Show();
  PressBack();
  EXPECT_EQ(w->backs, 1);
  MessageBoxManager::inst().ShowMessageBox("quit?");
  PressBack();
  EXPECT_EQ(w->backs, 1) << "a message box swallows the back key";
}

TEST_F(ProjectEntryTest, SavesOnPauseOnlyAndTestBuildsKeepALog) {
  auto* go = GameObject::Create("entry");
  // Adding a component to an active object wakes it at once. Keeping the object inactive lets
  // IsTest be set before the entry reads it.
  go->SetActive(false);
  auto* entry = go->AddComponent<CountingEntry>();
  entry->IsTest = true;
  go->SetActive(true);
  EXPECT_TRUE(Files::Exists(ErrorCatch::LogPath()));
  MoneyManager::inst().AddMoney(5, MoneyType::Money1);
  Engine::inst().SendApplicationPause(false);
  EXPECT_EQ(entry->saves, 0) << "resuming does not save";
  Engine::inst().SendApplicationPause(true);
  EXPECT_EQ(entry->saves, 1);
  // Pausing saves the services too, not just the game: the money added above now has its key.
  EXPECT_TRUE(PlayerPrefs::HasKey(MoneyManager::CacheName()));
}
