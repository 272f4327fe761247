/*
 * Plays effects and music through AudioSource components on the manager's own object, gated by
 * switches kept in PlayerPrefs. Init has to run before music can play, since it fills bgm; effects
 * add their sources as needed. The three PlaySe forms end in the one that takes a clip, and the
 * switch setters end in PlayBgm or StopBgm when they govern the music.
 */
#include "framework/sound/SoundManager.h"

#include "framework/data/AssetsManager.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"

std::string SoundManager::SeKey() { return plat::Application::productName() + SeKeySuffix; }
std::string SoundManager::BgmKey() { return plat::Application::productName() + BgmKeySuffix; }

void SoundManager::Init(bool isOneToggle) {
  ses.clear();
  IsOneToggle = isOneToggle;
  // A key not stored yet reads as 1, so sound starts switched on; any stored value but 1 means
  // off.
  isOpenSe = plat::PlayerPrefs::GetInt(SeKey(), 1) == 1;
  isOpenBGM = plat::PlayerPrefs::GetInt(BgmKey(), 1) == 1;
  AudioSource* source = gameObject()->GetComponent<AudioSource>();
  if (!source) source = gameObject()->AddComponent<AudioSource>();
  source->music = true;
  source->loop = true;
  bgm = source;
  gameObject()->dontDestroyOnLoad = true;
}

void SoundManager::IsOpenSe(bool open) {
  isOpenSe = open;
  plat::PlayerPrefs::SetInt(SeKey(), open ? 1 : 0);
  if (!IsOneToggle) return;
  if (open)
    PlayBgm(_type);
  else
    StopBgm();
}

void SoundManager::IsOpenBGM(bool open) {
  if (IsOneToggle) {
    // The effects switch stands for both here, so the music key and isOpenBGM keep their old
    // values.
    IsOpenSe(open);
    return;
  }
  isOpenBGM = open;
  plat::PlayerPrefs::SetInt(BgmKey(), open ? 1 : 0);
  if (open)
    PlayBgm(_type);
  else
    StopBgm();
}

void SoundManager::PlaySe(SoundClassify::SeType type) {
  if (!isOpenSe) return;
  PlaySe(SoundClassify::GetSe(type));
}

void SoundManager::PlaySe(const std::string& se) {
  if (!isOpenSe) return;
  AudioClip::EnsureLoader();
  PlaySe(AssetsManager::inst().Load<AudioClip>(se));
}

void SoundManager::PlaySe(const std::shared_ptr<AudioClip>& ac) {
  if (!isOpenSe || !ac) return;
  // Takes the first idle source. With two sources still playing, a third request falls through and
  // adds a third, which later calls can reuse.
  for (const plat::Ref<AudioSource>& ref : ses) {
    AudioSource* s = ref.get();
    if (s && !s->isPlaying()) {
      s->clip = ac;
      s->Play();
      return;
    }
  }
  AudioSource* s = gameObject()->AddComponent<AudioSource>();
  s->clip = ac;
  ses.emplace_back(s);
  s->Play();
}

void SoundManager::PlayBgm(SoundClassify::BGMType type) {
  // Recorded before the switch is checked, so music asked for while off is what starts once it is
  // switched on.
  _type = type;
  if (!IsOpenBGM()) return;
  std::shared_ptr<AudioClip> clip = SoundClassify::GetBGM(type);
  AudioSource* source = bgm.get();
  if (!clip || !source) return;
  source->clip = clip;
  source->Play();
}

void SoundManager::StopBgm() {
  if (AudioSource* source = bgm.get()) source->Stop();
}
