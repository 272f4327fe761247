// Clips and the component that plays them, on top of the platform's audio output.
//
// An AudioSource owns one mixer channel of its own, so "is this source playing" means what it says and a
// source can be reused once its clip has ended. A music source plays its clip as the one music stream.
#pragma once
#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/audio/Audio.h"

// A loaded sound: the file it came from and the platform's handle (null handle when it could not be
// decoded; music is streamed from the file and needs none).
struct AudioClip {
  std::string path;  // file path
  plat::audio::ClipHandle handle;

  // The file of an audio resource path without suffix ("sound/2"): the first of .wav, .ogg, .mp3 (or
  // the path as given) under the resources folder; "" when there is none.
  static std::string ResolveFile(const std::string& resourcePath);
  // Registers the AssetsManager loader of clips unless one is registered already.
  static void EnsureLoader();
};

class AudioSource : public plat::Component {
  PLAT_COMPONENT(AudioSource)
 public:
  AudioSource();
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  // Plays through the music stream instead of an effect channel.
  bool music = false;

  // Plays `clip` from the start; nothing without a clip.
  void Play();
  void Stop();
  bool isPlaying() const;
  int channel() const { return channel_; }

 protected:
  void OnDestroy() override;

 private:
  int channel_;
  bool musicStarted_ = false;
};
