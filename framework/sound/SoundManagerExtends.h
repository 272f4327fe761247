// Short sounds through a native sound-pool plug-in, by name. The phone build supplies the plug-in; on the
// desktop there is none, so every sound reports "not found" unless a plug-in is installed (tests do).
#pragma once
#include <functional>
#include <map>
#include <string>

#include "utils/SingerObject.h"

class SoundManagerExtends : public SingerObject<SoundManagerExtends> {
 public:
  // The plug-in's calls: loadSound(file) -> sound id or -1, playSound(id, volume), unloadSound(id).
  struct Plugin {
    std::function<int(const std::string& soundFile)> loadSound;
    std::function<void(int soundId, float volume)> playSound;
    std::function<void(int soundId)> unloadSound;
  };
  // Maximum streams the plug-in is constructed with.
  static constexpr int MaxStreams = 5;

  Plugin plugin;
  std::map<std::string, int> soundIds;

  // Loads soundName + ".mp3" once; a sound the plug-in cannot find is logged.
  void ReloadSound(const std::string& soundName);
  // Plays a loaded sound; a sound never loaded is logged.
  void PlaySound(const std::string& soundName, float vol);
};
