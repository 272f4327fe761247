/*
 * Vibrates the device if the switch is on, and keeps that switch in the preferences.
 */
#include "framework/settings/ShakeManager.h"

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/PlayerPrefs.h"

std::string ShakeManager::Key() { return plat::Application::productName() + KeySuffix; }

// A missing preference reads as 1, so vibration starts switched on.
void ShakeManager::Init() { isOpenShake = plat::PlayerPrefs::GetInt(Key(), 1) == 1; }

void ShakeManager::IsOpenShake(bool open) {
  isOpenShake = open;
  plat::PlayerPrefs::SetInt(Key(), open ? 1 : 0);
}

void ShakeManager::Shake() {
  if (isOpenShake) plat::Device::Vibrate(ShakeMilliseconds);
}
