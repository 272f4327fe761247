/*
 * Resolves sound resources to files, loads them as clips and plays them either on a channel owned
 * by the source or through the shared music stream. EnsureLoader has to run before clips are
 * requested from AssetsManager.
 */
#include "framework/sound/AudioSource.h"

#include <atomic>
#include <filesystem>

#include "framework/data/AssetsManager.h"
#include "platform/Application.h"

namespace {
// Channels are handed out from the top of a range the platform's free-channel search rarely reaches, so
// one-off effects played elsewhere do not land on a source's channel.
constexpr int kFirstSourceChannel = 32;
// Goes up by one per source and is never handed back: the first source gets 32, the next 33.
std::atomic<int> g_nextChannel{kFirstSourceChannel};
}  // namespace

std::string AudioClip::ResolveFile(const std::string& resourcePath) {
  // Two dots in a row rule out a path even inside a name, so "sound/a..b" resolves to nothing.
  if (resourcePath.empty() || resourcePath.find("..") != std::string::npos) return "";
  namespace fs = std::filesystem;
  // With an error code, the file test reports failure as false instead of throwing.
  std::error_code ec;
  const std::string base = plat::Application::resourcesPath() + "/" + resourcePath;
  for (const char* ext : {".wav", ".ogg", ".mp3", ""}) {
    std::string file = base + ext;
    if (fs::is_regular_file(file, ec)) return file;
  }
  return "";
}

void AudioClip::EnsureLoader() {
  AssetsManager& am = AssetsManager::inst();
  if (am.HasLoader<AudioClip>()) return;
  am.RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
    std::string file = ResolveFile(path);
    if (file.empty()) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = file;
    // The clip is returned whatever the handle holds, since music needs only its path.
    clip->handle = plat::audio::AudioSystem::inst().LoadClip(file);
    return clip;
  });
}

AudioSource::AudioSource() : channel_(g_nextChannel.fetch_add(1)) {}
// A copy takes a fresh channel and starts with musicStarted_ false, so stopping it does not cut
// off the original.
AudioSource::AudioSource(const AudioSource& o)
    : plat::Component(o),
      clip(o.clip),
      loop(o.loop),
      volume(o.volume),
      music(o.music),
      channel_(g_nextChannel.fetch_add(1)) {}
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  if (!clip) return;
  auto& audio = plat::audio::AudioSystem::inst();
  if (music) {
    musicStarted_ = audio.PlayMusic(clip->path, loop);
    return;
  }
  audio.PlayOnChannel(channel_, clip->handle, loop, volume);
}

void AudioSource::Stop() {
  if (!plat::audio::AudioSystem::Started()) return;  // nothing has played yet
  auto& audio = plat::audio::AudioSystem::inst();
  if (music) {
    // The music stream is shared, so only a source that started music may stop it.
    if (musicStarted_) audio.StopMusic();
    musicStarted_ = false;
    return;
  }
  audio.StopChannel(channel_);
}

bool AudioSource::isPlaying() const {
  if (!plat::audio::AudioSystem::Started()) return false;
  auto& audio = plat::audio::AudioSystem::inst();
  if (music) return musicStarted_ && audio.IsMusicPlaying();
  return audio.IsChannelPlaying(channel_);
}

void AudioSource::OnDestroy() { Stop(); }
