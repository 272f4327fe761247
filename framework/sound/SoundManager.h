// Sound effects and music, and the player's switches for them. With IsOneToggle one switch (the effects
// switch) governs both. Effect sources are grown on demand and reused once they have finished, so as many
// effects overlap as were ever asked for at once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/sound/AudioSource.h"
#include "framework/sound/SoundClassify.h"
#include "utils/SingerMonoObject.h"

class SoundManager : public SingerMonoObject<SoundManager> {
  PLAT_COMPONENT(SoundManager)
 public:
  // Preference key suffixes (after the product name).
  inline static const std::string SeKeySuffix = "_IsOpenSe";
  inline static const std::string BgmKeySuffix = "_IsOpenBGM";
  static std::string SeKey();
  static std::string BgmKey();

  bool IsOneToggle = false;
  bool isOpenSe = true;
  bool isOpenBGM = true;
  plat::Ref<AudioSource> bgm;
  std::vector<plat::Ref<AudioSource>> ses;
  // Names of the effects as the sound designer called them (key press, clear).
  std::vector<std::string> seNames = {"按键", "消除"};

  // Reads the switches, adds the looping music source and keeps the manager alive across scene loads.
  void Init(bool isOneToggle);

  bool IsOpenSe() const { return isOpenSe; }
  // Stores the switch; with IsOneToggle also starts or stops the music.
  void IsOpenSe(bool open);
  bool IsOpenBGM() const { return IsOneToggle ? isOpenSe : isOpenBGM; }
  // With IsOneToggle the same as IsOpenSe(open); otherwise stores the music switch and starts or stops it.
  void IsOpenBGM(bool open);

  void PlaySe(SoundClassify::SeType type);
  // The audio resource at path `se` ("sound/11").
  void PlaySe(const std::string& se);
  // Nothing when effects are off or there is no clip.
  void PlaySe(const std::shared_ptr<AudioClip>& ac);

  void PlayBgm(SoundClassify::BGMType type);
  // Plays the music last asked for.
  void PlayBgmPrev() { PlayBgm(_type); }
  void StopBgm();
  SoundClassify::BGMType type() const { return _type; }

 private:
  SoundClassify::BGMType _type = SoundClassify::BGMType::BGM1;
};
