/*
 * Keeps a map from sound names to plug-in ids: ReloadSound has to succeed for a name before
 * PlaySound can play it.
 */
#include "framework/sound/SoundManagerExtends.h"

#include "platform/Log.h"

void SoundManagerExtends::ReloadSound(const std::string& soundName) {
  if (soundIds.count(soundName)) return;
  int id = plugin.loadSound ? plugin.loadSound(soundName + ".mp3") : -1;
  // A failed load stores no id, so a later call for the same name asks the plug-in again.
  if (id == -1) {
    plat::Debug::LogError("找不到对应音频,soundName=" + soundName);
    return;
  }
  soundIds[soundName] = id;
}

void SoundManagerExtends::PlaySound(const std::string& soundName, float vol) {
  auto it = soundIds.find(soundName);
  if (it == soundIds.end()) {
    plat::Debug::LogError("找不到对应音频,soundName=" + soundName);
    return;
  }
  if (plugin.playSound) plugin.playSound(it->second, vol);
}
