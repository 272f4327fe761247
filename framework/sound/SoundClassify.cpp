/*
 * Turns an effect or music type into its resource path and loads that clip, calling EnsureLoader
 * before each load.
 */
#include "framework/sound/SoundClassify.h"

#include "framework/data/AssetsManager.h"

std::shared_ptr<AudioClip> SoundClassify::GetSe(SeType type) {
  AudioClip::EnsureLoader();
  return AssetsManager::inst().Load<AudioClip>(SePath(type));
}

std::shared_ptr<AudioClip> SoundClassify::GetBGM(BGMType type) {
  AudioClip::EnsureLoader();
  return AssetsManager::inst().Load<AudioClip>(BgmPath(type));
}
