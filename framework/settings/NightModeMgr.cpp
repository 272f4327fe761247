/*
 * Holds the night-mode flag, loading it on the first read and storing it on each change.
 */
#include "framework/settings/NightModeMgr.h"

#include "framework/events/EventBroader.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"

std::string NightModeMgr::Key() { return plat::Application::productName() + KeySuffix; }

void NightModeMgr::Init() {
  if (isInit) return;
  isInit = true;
  _isOpen = plat::PlayerPrefs::GetInt(Key(), 0) == 1;
}

bool NightModeMgr::IsOpen() {
  Init();
  return _isOpen;
}

void NightModeMgr::IsOpen(bool open) {
  // Marks the flag as loaded, so a later read does not go back to the preferences.
  isInit = true;
  _isOpen = open;
  plat::PlayerPrefs::SetInt(Key(), open ? 1 : 0);
  if (OnSwitch) OnSwitch(open);
  EventBroader::inst().BroadEvent(OnSwitchEventKey, open);
}
