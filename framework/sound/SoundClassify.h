// Effect and music types and the clips they name: effect n is the audio resource "sound/<n>", music n is
// "sound/bgm<n>".
#pragma once
#include <memory>
#include <string>

#include "framework/sound/AudioSource.h"

class SoundClassify {
 public:
  enum class SeType : int { Click1 = 0, Click2 = 1, Win = 2 };
  enum class BGMType : int { BGM1 = 0, BGM2 = 1 };

  static std::string SePath(SeType type) { return "sound/" + std::to_string(static_cast<int>(type)); }
  static std::string BgmPath(BGMType type) { return "sound/bgm" + std::to_string(static_cast<int>(type)); }
  // The clips, loaded through AssetsManager; nullptr when the resource is missing.
  static std::shared_ptr<AudioClip> GetSe(SeType type);
  static std::shared_ptr<AudioClip> GetBGM(BGMType type);
};
