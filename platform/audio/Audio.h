// Sound output on SDL2_mixer: effect clips on channels grown on demand, one looping music stream, volumes
// and mute. When no audio device opens it falls back to SDL's dummy driver, and failing that plays silently:
// every call still succeeds, so the game never depends on a sound card.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace plat::audio {

// A decoded effect clip; id 0 is "no clip".
struct ClipHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const ClipHandle&) const = default;
};

struct AudioConfig {
  int frequency = 44100;
  int channels = 2;
  int chunkSize = 1024;
  int initialEffectChannels = 8;
  // Empty: SDL's choice (SDL_AUDIODRIVER when set). "dummy" opens a device that plays nothing.
  std::string driver;
};

class AudioSystem {
 public:
  // The process's audio output, opened with the default config on first use.
  static AudioSystem& inst();
  // Whether inst() has run (and so opened the device). Stopping or asking about sounds before anything
  // played needs no device, and must not load the sound library just to find nothing playing.
  static bool Started();

  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the device (closing an open one first). False only means "silent": calls keep working.
  bool Open(const AudioConfig& config = {});
  void Close();
  bool IsOpen() const;
  // True when sound cannot be heard: no device, the dummy driver, or muted.
  bool IsSilent() const;
  // The driver in use ("pulseaudio", "alsa", "dummy", ...); empty when closed.
  std::string DriverName() const;

  // Loads a WAV or OGG clip (told by its magic bytes); the same path returns the same clip. A null handle
  // (logged) when it fails. Without a device a readable clip still gets a handle that plays nothing.
  ClipHandle LoadClip(const std::string& path);
  // Loads from bytes in memory (not cached by name).
  ClipHandle LoadClipBytes(const std::string& bytes);
  void FreeClip(ClipHandle clip);
  // Length in seconds; 0 for an absent clip.
  float ClipLength(ClipHandle clip) const;

  // Plays on the first free channel, adding channels when all are busy; returns the channel, or -1 when
  // nothing was played (absent clip, device closed). Volume 0..1 on top of the effects volume.
  int PlayEffect(ClipHandle clip, float volume = 1);
  int PlayEffect(const std::string& path, float volume = 1);
  // Plays on one given channel (grown to exist), stopping what it played.
  bool PlayOnChannel(int channel, ClipHandle clip, bool loop = false, float volume = 1);
  bool IsChannelPlaying(int channel) const;
  void StopChannel(int channel);
  void StopAllEffects();
  int ChannelCount() const;

  // Music: one stream, looping by default; PlayMusic of the path already playing keeps it going.
  bool PlayMusic(const std::string& path, bool loop = true);
  void StopMusic();
  bool IsMusicPlaying() const;
  std::string MusicPath() const;

  // Volumes 0..1; mute silences both without forgetting them.
  void SetEffectsVolume(float v);
  float EffectsVolume() const;
  void SetMusicVolume(float v);
  float MusicVolume() const;
  void SetMuted(bool muted);
  bool Muted() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::audio
