// SDL2_mixer output with the dummy-driver and silent fallbacks.
#include "platform/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Files.h"
#include "platform/LazyLibrary.h"
#include "platform/Log.h"

namespace plat::audio {

namespace {
// Plays effect clips and one music stream through SDL_mixer, and carries on without sound when no
// device opens. Loading turns a file or bytes into a numbered clip; playing looks the number up,
// picks or adds a channel, sets its level and starts it. Volumes and mute are stored in Impl even
// while closed, and ApplyChannel and ApplyAll push them to the mixer. TryOpen sets the library
// pointer mix, so other code uses it only when the device is open or a chunk or music pointer is
// non-null.
constexpr int kMaxChannels = 256;

// SDL_mixer is loaded when the device first opens, not at process start.
// clang-format off
#define PLAT_MIX_FUNCTIONS(X) \
  X(Mix_AllocateChannels) X(Mix_CloseAudio) X(Mix_FreeChunk) X(Mix_FreeMusic) X(Mix_GetChunk) \
  X(Mix_HaltChannel) X(Mix_HaltMusic) X(Mix_Init) X(Mix_LoadMUS) X(Mix_LoadWAV_RW) \
  X(Mix_OpenAudio) X(Mix_PlayChannel) X(Mix_PlayMusic) X(Mix_Playing) X(Mix_PlayingMusic) \
  X(Mix_QuerySpec) X(Mix_Quit) X(Mix_Volume) X(Mix_VolumeMusic)
// clang-format on
PLAT_LAZY_API(MixApi, PUZZLE_SDL_MIXER_SONAME, PLAT_MIX_FUNCTIONS)
const MixApi* mix = nullptr;  // set by the first Open that finds the library
// Rounds a clamped 0..1 level to the mixer's integer scale, which ends at 128: 0.25 gives 32, and
// 1.7 gives 128 just as 1.0 does.
int ToMix(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

struct AudioSystem::Impl {
  bool open = false;
  bool audioInit = false;
  std::string driver;
  std::unordered_map<uint32_t, Mix_Chunk*> clips;  // null chunk: a clip known while the device is closed
  std::unordered_map<std::string, uint32_t> byPath;
  // Starts at 1 because id 0 means no clip. Close does not reset it, so a handle kept across a
  // reopen finds nothing instead of someone else's clip.
  uint32_t nextClip = 1;
  // Its size is also this class's count of mixer channels, so it must change together with
  // Mix_AllocateChannels.
  std::vector<float> channelVolume;  // the per-play volume of each channel
  Mix_Music* music = nullptr;
  std::string musicPath;
  float fxVolume = 1, musicVolume = 1;
  bool muted = false;

  // Effects volume 0.5 and per-play volume 0.5 multiply to 0.25, or 32 of 128. Mute sends 0 but
  // leaves channelVolume alone, so unmuting brings each level back.
  void ApplyChannel(int ch) {
    if (!open || ch < 0 || ch >= static_cast<int>(channelVolume.size())) return;
    mix->Mix_Volume(ch, muted ? 0 : ToMix(fxVolume * channelVolume[ch]));
  }
  void ApplyAll() {
    if (!open) return;
    for (int i = 0; i < static_cast<int>(channelVolume.size()); ++i) ApplyChannel(i);
    mix->Mix_VolumeMusic(muted ? 0 : ToMix(musicVolume));
  }
  // Makes sure atLeast channels exist, at least doubling the count when it must add some: with 8
  // channels, a request for 9 allocates 16. Growth stops at kMaxChannels, so a request for 257
  // returns false and changes nothing.
  bool Grow(int atLeast) {
    if (!open) return false;
    int n = static_cast<int>(channelVolume.size());
    if (atLeast <= n) return true;
    int want = std::min(kMaxChannels, std::max(atLeast, n * 2));
    if (atLeast > want) return false;
    want = mix->Mix_AllocateChannels(want);
    channelVolume.resize(want, 1.0f);
    for (int i = n; i < want; ++i) ApplyChannel(i);
    return want >= atLeast;
  }
  // Makes one attempt to open the device; a null forcedDriver leaves the choice to SDL. Open calls
  // it again with "dummy" when the first attempt fails.
  bool TryOpen(const AudioConfig& c, const char* forcedDriver) {
    if (!mix) mix = MixApi::Get();
    if (!mix) return false;
    if (forcedDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok) {
      audioInit = true;
      ok = mix->Mix_OpenAudio(c.frequency, MIX_DEFAULT_FORMAT, c.channels, c.chunkSize) == 0;
      if (!ok) {
        Debug::LogWarning(std::string("audio device did not open: ") + SDL_GetError());
        // Without this the subsystem would stay up on the driver already chosen, and the next
        // attempt could not switch to another.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInit = false;
      }
    } else {
      Debug::LogWarning(std::string("audio did not start: ") + SDL_GetError());
    }
    // The override holds for this attempt only; left in place it would also decide later opens.
    if (forcedDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
  }
};

namespace {
std::atomic<bool> g_started{false};
}

AudioSystem& AudioSystem::inst() {
  static AudioSystem sys;
  // The static initialiser runs Open once, on the first call. The flag is set after Open returns
  // and whatever its result, so Started() can be true with no device open.
  static bool opened = (sys.Open(), g_started.store(true), true);
  (void)opened;
  return sys;
}

bool AudioSystem::Started() { return g_started.load(); }

AudioSystem::AudioSystem() : impl_(std::make_unique<Impl>()) {}
AudioSystem::~AudioSystem() { Close(); }

bool AudioSystem::Open(const AudioConfig& config) {
  // Also drops clips loaded while closed, whose chunks are null and would stay mute on the new
  // device. Callers must load their clips again after Open.
  Close();
  Impl& m = *impl_;
  bool ok = m.TryOpen(config, config.driver.empty() ? nullptr : config.driver.c_str());
  if (!ok) ok = m.TryOpen(config, "dummy");
  if (!ok) {
    Debug::LogWarning("no audio device: playing silently");
    return false;
  }
  mix->Mix_Init(MIX_INIT_OGG);
  m.open = true;
  const char* d = SDL_GetCurrentAudioDriver();
  m.driver = d ? d : "";
  m.channelVolume.clear();
  m.Grow(std::max(1, config.initialEffectChannels));
  // Volumes and mute set while the device was closed reach the mixer here.
  m.ApplyAll();
  return true;
}

// Playback stops first, then music and chunks are freed, and the mixer and SDL audio go last,
// since the earlier steps still need them. Works on a closed system too, where the clips hold only
// null chunks.
void AudioSystem::Close() {
  Impl& m = *impl_;
  if (m.open) {
    mix->Mix_HaltChannel(-1);
    mix->Mix_HaltMusic();
  }
  if (m.music) mix->Mix_FreeMusic(m.music);
  m.music = nullptr;
  m.musicPath.clear();
  for (auto& [id, c] : m.clips)
    if (c) mix->Mix_FreeChunk(c);
  m.clips.clear();
  m.byPath.clear();
  m.channelVolume.clear();
  if (m.open) {
    mix->Mix_CloseAudio();
    mix->Mix_Quit();
  }
  if (m.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m.open = m.audioInit = false;
  m.driver.clear();
}

bool AudioSystem::IsOpen() const { return impl_->open; }
bool AudioSystem::IsSilent() const { return !impl_->open || impl_->muted || impl_->driver == "dummy"; }
std::string AudioSystem::DriverName() const { return impl_->driver; }

namespace {
// Only WAV and OGG are decoded (checked by their magic bytes, which also keeps junk away from the decoders).
bool IsWavOrOgg(const std::string& b) {
  return (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WAVE") == 0) ||
         (b.size() >= 4 && b.compare(0, 4, "OggS") == 0);
}
}  // namespace

ClipHandle AudioSystem::LoadClip(const std::string& path) {
  Impl& m = *impl_;
  if (auto it = m.byPath.find(path); it != m.byPath.end()) return {it->second};
  auto bytes = Files::ReadAll(path);
  if (!bytes) {
    Debug::LogError("sound clip not found: " + path);
    return {};
  }
  ClipHandle c = LoadClipBytes(*bytes);
  if (!c) {
    Debug::LogError("sound clip could not be loaded: " + path);
    return {};
  }
  m.byPath[path] = c.id;
  return c;
}

ClipHandle AudioSystem::LoadClipBytes(const std::string& bytes) {
  Impl& m = *impl_;
  if (!IsWavOrOgg(bytes)) {
    Debug::LogError("sound clip refused: not WAV or OGG");
    return {};
  }
  Mix_Chunk* c = nullptr;
  if (m.open) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close rw, even on failure. The chunk holds its own decoded samples,
    // so the caller's bytes need not outlive this call.
    c = rw ? mix->Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!c) {
      Debug::LogError(std::string("sound clip could not be decoded: ") + SDL_GetError());
      return {};
    }
  }
  uint32_t id = m.nextClip++;
  m.clips[id] = c;
  return {id};
}

void AudioSystem::FreeClip(ClipHandle clip) {
  Impl& m = *impl_;
  auto it = m.clips.find(clip.id);
  if (it == m.clips.end()) return;
  if (it->second) {
    // A chunk must not be freed while a channel still plays it.
    for (int i = 0; i < static_cast<int>(m.channelVolume.size()); ++i)
      if (mix->Mix_Playing(i) && mix->Mix_GetChunk(i) == it->second) mix->Mix_HaltChannel(i);
    mix->Mix_FreeChunk(it->second);
  }
  m.clips.erase(it);
  // A path left here would make LoadClip return the freed id. One match is enough, because
  // LoadClip stores a new id for each path.
  for (auto p = m.byPath.begin(); p != m.byPath.end(); ++p)
    if (p->second == clip.id) {
      m.byPath.erase(p);
      break;
    }
}

// Loaded chunks are already in the device's format, so the length follows from its spec: 176400
// bytes at 16-bit stereo are 4 bytes a frame, 44100 frames, and 1 second at 44100 Hz.
float AudioSystem::ClipLength(ClipHandle clip) const {
  auto it = impl_->clips.find(clip.id);
  if (it == impl_->clips.end() || !it->second) return 0;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!mix->Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return static_cast<float>(it->second->alen) / bytesPerFrame / freq;
}

int AudioSystem::PlayEffect(ClipHandle clip, float volume) {
  Impl& m = *impl_;
  auto it = m.clips.find(clip.id);
  if (!m.open || it == m.clips.end() || !it->second) return -1;
  int n = static_cast<int>(m.channelVolume.size());
  int ch = -1;
  for (int i = 0; i < n && ch < 0; ++i)
    if (!mix->Mix_Playing(i)) ch = i;
  if (ch < 0) {
    if (!m.Grow(n + 1)) {
      Debug::LogWarning("every sound channel is busy; effect dropped");
      return -1;
    }
    // All n old channels were busy, so the first added one, index n, is free.
    ch = n;
  }
  m.channelVolume[ch] = std::clamp(volume, 0.0f, 1.0f);
  // The level is set before the clip starts, so it does not begin at the volume of the channel's
  // previous sound.
  m.ApplyChannel(ch);
  return mix->Mix_PlayChannel(ch, it->second, 0);
}

int AudioSystem::PlayEffect(const std::string& path, float volume) {
  ClipHandle c = LoadClip(path);
  return c ? PlayEffect(c, volume) : -1;
}

bool AudioSystem::PlayOnChannel(int channel, ClipHandle clip, bool loop, float volume) {
  Impl& m = *impl_;
  auto it = m.clips.find(clip.id);
  if (!m.open || channel < 0 || it == m.clips.end() || !it->second || !m.Grow(channel + 1)) return false;
  m.channelVolume[channel] = std::clamp(volume, 0.0f, 1.0f);
  m.ApplyChannel(channel);
  return mix->Mix_PlayChannel(channel, it->second, loop ? -1 : 0) == channel;
}

// The range check matters to StopChannel as well: the mixer reads channel -1 as all channels, so
// StopChannel(-1) would otherwise halt every effect.
bool AudioSystem::IsChannelPlaying(int channel) const {
  const Impl& m = *impl_;
  if (!m.open || channel < 0 || channel >= static_cast<int>(m.channelVolume.size())) return false;
  return mix->Mix_Playing(channel) != 0;
}

void AudioSystem::StopChannel(int channel) {
  if (IsChannelPlaying(channel)) mix->Mix_HaltChannel(channel);
}

void AudioSystem::StopAllEffects() {
  if (impl_->open) mix->Mix_HaltChannel(-1);
}

int AudioSystem::ChannelCount() const { return static_cast<int>(impl_->channelVolume.size()); }

bool AudioSystem::PlayMusic(const std::string& path, bool loop) {
  Impl& m = *impl_;
  if (!m.open) return false;
  // The running stream is left as it is, so a different loop argument has no effect on it.
  if (m.music && m.musicPath == path && mix->Mix_PlayingMusic()) return true;
  // Loaded before the old music is halted, so a file that fails to load leaves the current music
  // playing.
  Mix_Music* mus = mix->Mix_LoadMUS(path.c_str());
  if (!mus) {
    Debug::LogError("music could not be loaded: " + path + " (" + SDL_GetError() + ")");
    return false;
  }
  mix->Mix_HaltMusic();
  if (m.music) mix->Mix_FreeMusic(m.music);
  m.music = mus;
  m.musicPath = path;
  m.ApplyAll();
  if (mix->Mix_PlayMusic(mus, loop ? -1 : 1) != 0) {
    Debug::LogError("music could not be played: " + path + " (" + SDL_GetError() + ")");
    return false;
  }
  return true;
}

// Keeps the music loaded and its path remembered, so MusicPath() still names it. Playing the same
// path again loads it afresh, from the beginning.
void AudioSystem::StopMusic() {
  if (impl_->open) mix->Mix_HaltMusic();
}

bool AudioSystem::IsMusicPlaying() const { return impl_->open && mix->Mix_PlayingMusic() != 0; }
std::string AudioSystem::MusicPath() const { return impl_->musicPath; }

void AudioSystem::SetEffectsVolume(float v) {
  impl_->fxVolume = std::clamp(v, 0.0f, 1.0f);
  impl_->ApplyAll();
}
float AudioSystem::EffectsVolume() const { return impl_->fxVolume; }
void AudioSystem::SetMusicVolume(float v) {
  impl_->musicVolume = std::clamp(v, 0.0f, 1.0f);
  impl_->ApplyAll();
}
float AudioSystem::MusicVolume() const { return impl_->musicVolume; }
void AudioSystem::SetMuted(bool muted) {
  impl_->muted = muted;
  impl_->ApplyAll();
}
bool AudioSystem::Muted() const { return impl_->muted; }

}  // namespace plat::audio
