/*
 * Starts the game's services, then hands over to the derived class through DoInit, and later
 * passes it the save through DoSave. Update sends the Escape key to the top window unless a
 * message box or full-screen ad is showing.
 */
#include "ui/windows/ProjectEntry.h"

#include <cstdlib>

#include "framework/core/ErrorCatch.h"
#include "framework/core/MyRoutineRunner.h"
#include "framework/core/ShowFPS.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/MoneyManager.h"
#include "framework/settings/ShakeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/ads/MobileAds.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"
#include "ui/windows/DebugOverlay.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowManager.h"

PLAT_REGISTER_COMPONENT(ProjectEntry);

void ProjectEntry::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "TargetFrame", TargetFrame);
  ctx.Read(props, "apple_appLink", apple_appLink);
  ctx.Read(props, "google_appLink", google_appLink);
  ctx.Read(props, "IsTest", IsTest);
  ctx.Read(props, "isEditorPlayBanner", isEditorPlayBanner);
  // The names stand in the order of AndroidPlatform, so that a name's position equals its value:
  // TapTap is at index 3. A new platform goes at the same place in both.
  ctx.ReadEnum(props, "platform", platform,
               {"Google", "HuaWei", "Vivo", "TapTap", "C360", "XiaoMi", "SamSung", "MeiZu"});
  ctx.Read(props, "tapTapId", tapTapId);
  ctx.Read(props, "appID", appID);
}

void ProjectEntry::Awake() {
  plat::Engine::inst().targetFrameRate = TargetFrame;
  ThreadAsynManager::inst()->Init();
  // Also sets up WindowManager and MessageBoxManager, so it must run before a screen or box is
  // opened.
  UIManager::inst().Init();
  SoundManager::inst()->Init(false);
  ShakeManager::inst().Init();
  MoneyManager::inst().Init();
  LanguageManager::inst().Init();
  if (IsTest) ErrorCatch::inst()->Init();
  // Test builds (or PUZZLE_DEBUG_OVERLAY=1) draw the frame counter and debug windows over the game.
  const char* dbg = std::getenv("PUZZLE_DEBUG_OVERLAY");
  // Only the first character counts, and a missing variable is ruled out first: 10 turns the
  // overlay on, 0 or true does not.
  if (IsTest || (dbg && dbg[0] == '1')) {
    DebugOverlay::Install();
    ShowFPS::inst();
  }
  DoInit();
}

void ProjectEntry::Update() {
  if (!plat::Input::GetKeyDown(plat::Key::Escape)) return;
  if (MessageBoxManager::inst().isShowingMsgBox()) return;
  // A full-screen ad covers the game; the key must not act on the screen under it.
  if (plat::ads::Presentation::fullScreen().kind != plat::ads::Presentation::Kind::None) return;
  if (Window* top = WindowManager::inst().topWindow()) top->DoPauseKey();
}

void ProjectEntry::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void ProjectEntry::Save() {
  // Everything saved on a pause lands in one preference write.
  plat::PlayerPrefs::Batch together;
  // The batch lives until the end of the method and so covers the writes of DoSave too.
  MoneyManager::inst().Save();
  DoSave();
}

void ProjectEntry::ClearCache() { plat::PlayerPrefs::DeleteAll(); }
