// Tone WAV making, and playback on SDL's dummy audio driver: channels grown on demand, music, volumes.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ToneWav.h"
#include "tests/support/TempFolder.h"

using namespace plat;
using namespace plat::audio;
namespace fs = std::filesystem;

namespace {

// Reads a little-endian number of up to four bytes, lowest byte first: 40 1F 00 00 gives 0x1F40 =
// 8000. The cast to unsigned char keeps bytes of 0x80 and above from sign-extending over the
// higher bits.
uint32_t Le(const std::string& s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    clip = (dir / "beep.wav").string();
    ToneParams t;
    // Other tests depend on this length: ClipLength is compared with 0.3 s, and the music test
    // sleeps 450 ms to get past the end.
    t.duration = 0.3f;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // clip.
    ASSERT_TRUE(WriteToneWav(clip, t));
  }
  TempFolder dir{"audio"};
  std::string clip;
};

// Polls every 10 ms. The last check after the deadline counts a condition that came true during
// the final sleep.
template <typename F>
bool WaitFor(F cond, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (cond()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return cond();
}

}  // namespace

TEST(ToneWavTest, WritesPcmWithTheToneAndItsEnvelope) {
  ToneParams t;
  t.frequency = 1000;
  t.duration = 0.1f;
  t.volume = 0.5f;
  // The ramps at both ends last 0.01 s, which is 80 samples at 8000 per second, so samples around
  // 400 are at full level.
  t.envelope = {0.01f, 0, 1, 0.01f};
  std::vector<float> s = SynthesizeTones({t}, 8000);
  ASSERT_EQ(s.size(), 800u);
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, 0.5f, 0.01f);
  EXPECT_NEAR(s[0], 0, 1e-6) << "attack starts from silence";
  EXPECT_LT(std::fabs(s.back()), 0.05f) << "release ends in silence";
  // 1000 Hz at 8000 samples per second: a period of 8 samples in the sustained middle.
  EXPECT_NEAR(s[400], -s[404], 1e-3);
  // 402 is two samples into an 8-sample period, a quarter turn, where the sine peaks at the volume
  // of 0.5.
  EXPECT_NEAR(s[402], 0.5f, 1e-3);

  ToneParams late = t;
  late.start = 0.2f;
  std::vector<float> two = SynthesizeTones({t, late}, 8000);
  // The late tone runs from 0.2 s to 0.3 s, and 0.3 * 8000 = 2400.
  EXPECT_EQ(two.size(), 2400u) << "the clip lasts until its last tone ends";
  // Sample 1200 is at 0.15 s, between the first tone's end at 0.1 s and the second's start at 0.2
  // s.
  EXPECT_EQ(two[1200], 0.0f) << "silence between the tones";

  ToneParams noise = t;
  noise.wave = Waveform::Noise;
  EXPECT_EQ(SynthesizeTones({noise}, 8000), SynthesizeTones({noise}, 8000)) << "noise is reproducible";
  ToneParams glide = t;
  glide.wave = Waveform::Square;
  glide.endFrequency = 2000;
  EXPECT_EQ(SynthesizeTones({glide}, 8000).size(), 800u);

  std::string wav = EncodeWav(s, 8000);
  // A 44-byte header, then 800 samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 1600u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes of the file, hence 36 and not 44.
  EXPECT_EQ(Le(wav, 4, 4), 36u + 1600u);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le(wav, 20, 2), 1u);     // PCM
  EXPECT_EQ(Le(wav, 22, 2), 1u);     // mono
  EXPECT_EQ(Le(wav, 24, 4), 8000u);  // rate
  EXPECT_EQ(Le(wav, 34, 2), 16u);    // bits
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Le(wav, 40, 4), 1600u);
  // Half of full scale, 0.5 * 32768. The cast to int16_t gives the 16 bits their sign back.
  EXPECT_EQ(static_cast<int16_t>(Le(wav, 44 + 2 * 402, 2)), 16384);

  Debug::SetEcho(false);
  // No folder can be made under /proc, so the write has to report failure.
  EXPECT_FALSE(WriteToneWav("/proc/nope/x.wav", t));
}

TEST_F(AudioTest, EffectsPlayOnChannelsGrownOnDemandAndFreeOnesAreReused) {
  AudioSystem audio;
  AudioConfig cfg;
  cfg.driver = "dummy";
  // Two channels, so that the third effect below finds none free.
  cfg.initialEffectChannels = 2;
  ASSERT_TRUE(audio.Open(cfg));
  EXPECT_EQ(audio.DriverName(), "dummy");
  EXPECT_TRUE(audio.IsSilent());
  ClipHandle c = audio.LoadClip(clip);
  ASSERT_TRUE(c);
  EXPECT_EQ(audio.LoadClip(clip), c) << "one clip per path";
  EXPECT_NEAR(audio.ClipLength(c), 0.3f, 0.01f);
  EXPECT_EQ(audio.ChannelCount(), 2);

  // The three declarators are initialised from left to right, so the channel numbers follow the
  // order of play. All three must start before the first 0.3 s clip ends.
  int a = audio.PlayEffect(c), b = audio.PlayEffect(c), d = audio.PlayEffect(c);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(d, 2) << "a busy pool grows";
  EXPECT_GE(audio.ChannelCount(), 3);
  EXPECT_TRUE(audio.IsChannelPlaying(d));

  audio.StopChannel(0);
  EXPECT_FALSE(audio.IsChannelPlaying(0));
  EXPECT_EQ(audio.PlayEffect(c, 0.5f), 0) << "the first free channel is taken";
  // The 3 s guard is ten times the clip's length, which leaves room for a slow machine.
  EXPECT_TRUE(WaitFor([&] { return !audio.IsChannelPlaying(2); }, 3)) << "a clip ends by itself";

  EXPECT_EQ(audio.PlayEffect((dir / "missing.wav").string()), -1);
  EXPECT_FALSE(audio.LoadClip((dir / "missing.wav").string()));
  // This file exists but does not decode, a different failure from the missing file above.
  std::string notSound = (dir / "not.wav").string();
  Files::WriteAtomic(notSound, "not a sound");
  EXPECT_FALSE(audio.LoadClip(notSound));

  ClipHandle fromBytes = audio.LoadClipBytes(*Files::ReadAll(clip));
  ASSERT_TRUE(fromBytes);
  EXPECT_TRUE(audio.PlayOnChannel(5, fromBytes, true));
  // Channel 5 is the sixth, so the pool has to grow to at least six.
  EXPECT_GE(audio.ChannelCount(), 6);
  EXPECT_TRUE(audio.IsChannelPlaying(5));
  audio.FreeClip(fromBytes);  // stops the channel using it first
  EXPECT_FALSE(audio.IsChannelPlaying(5));
  audio.StopAllEffects();
  EXPECT_FALSE(audio.IsChannelPlaying(0));
}

TEST_F(AudioTest, MusicLoopsStopsAndFollowsVolumeAndMute) {
  AudioSystem audio;
  AudioConfig cfg;
  cfg.driver = "dummy";
  ASSERT_TRUE(audio.Open(cfg));
  ASSERT_TRUE(audio.PlayMusic(clip));
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.MusicPath(), clip);
  std::this_thread::sleep_for(std::chrono::milliseconds(450));
  EXPECT_TRUE(audio.IsMusicPlaying()) << "loops past the clip's end";
  EXPECT_TRUE(audio.PlayMusic(clip)) << "asking again keeps it going";
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_FALSE(audio.PlayMusic((dir / "none.ogg").string()));

  // Volumes above 1 are clamped to 1.
  audio.SetEffectsVolume(2);
  EXPECT_EQ(audio.EffectsVolume(), 1);
  audio.SetMusicVolume(0.25f);
  EXPECT_EQ(audio.MusicVolume(), 0.25f);
  audio.SetMuted(true);
  EXPECT_TRUE(audio.Muted());
  int ch = audio.PlayEffect(clip);
  EXPECT_GE(ch, 0) << "muted effects still run, so callers see them playing";
  EXPECT_EQ(audio.MusicVolume(), 0.25f) << "mute does not forget volumes";
}

TEST_F(AudioTest, ADriverThatFailsFallsBackToTheDummyOne) {
  AudioSystem audio;
  AudioConfig cfg;
  cfg.driver = "no-such-driver";
  ASSERT_TRUE(audio.Open(cfg));
  EXPECT_EQ(audio.DriverName(), "dummy");
  EXPECT_GE(audio.PlayEffect(clip), 0);
  audio.Close();
  EXPECT_FALSE(audio.IsOpen());
  EXPECT_EQ(audio.PlayEffect(clip), -1);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsASilentNoOp) {
  AudioSystem audio;  // never opened
  EXPECT_FALSE(audio.IsOpen());
  EXPECT_TRUE(audio.IsSilent());
  // A handle is given even without a device, so callers must look at PlayEffect's -1 to learn that
  // nothing plays.
  ClipHandle c = audio.LoadClip(clip);
  EXPECT_TRUE(c) << "known clips keep their handles";
  EXPECT_EQ(audio.PlayEffect(c), -1);
  EXPECT_FALSE(audio.IsChannelPlaying(0));
  EXPECT_FALSE(audio.PlayMusic(clip));
  EXPECT_FALSE(audio.IsMusicPlaying());
  // Nothing is asserted from here on; the calls only have to return without crashing.
  audio.SetMuted(true);
  audio.StopMusic();
  audio.Close();
}
