// make-sounds: writes every effect and music clip the game plays, made from tones, so they can be rebuilt
// exactly. Clips are named by the resource path the game asks for:
//   make-sounds RESOURCES_DIR  ->  RESOURCES_DIR/sound/{0,1,2}.wav (button clicks, win), sound/bgm{0,1}.wav,
//     the Sudoku board's sound/{11,12,3,21,41,51}.wav (cell tap, key tap, right, wrong, last life, win),
//     the mini-games' se/right.wav, se/error.wav, se/0.wav .. se/7.wav (a rising run of notes for combos)
//     and se/pop.wav (a balloon bursting).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/ToneWav.h"

using namespace plat::audio;

namespace {

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

ToneParams Tone(Waveform w, float freq, float start, float dur, float vol, Envelope env = {}) {
  ToneParams t;
  t.wave = w;
  t.frequency = freq;
  t.start = start;
  t.duration = dur;
  t.volume = vol;
  t.envelope = env;
  return t;
}

std::vector<ToneParams> KeyPress() {
  return {Tone(Waveform::Sine, 1320, 0, 0.06f, 0.5f, {0.002f, 0.02f, 0.3f, 0.03f}),
          Tone(Waveform::Triangle, 660, 0, 0.05f, 0.25f, {0.002f, 0.02f, 0.2f, 0.02f})};
}

std::vector<ToneParams> Clear() {
  ToneParams sweep = Tone(Waveform::Square, 600, 0, 0.18f, 0.18f, {0.005f, 0.05f, 0.5f, 0.08f});
  sweep.endFrequency = 1500;
  sweep.dutyCycle = 0.25f;
  return {sweep, Tone(Waveform::Sine, 1500, 0.12f, 0.15f, 0.3f, {0.005f, 0.05f, 0.4f, 0.08f})};
}

std::vector<ToneParams> Win() {
  std::vector<ToneParams> v;
  const int up[] = {3, 7, 10, 15};  // C E G C, rising
  for (int i = 0; i < 4; ++i)
    v.push_back(Tone(Waveform::Triangle, Note(up[i]), i * 0.11f, 0.3f, 0.35f, {0.005f, 0.08f, 0.6f, 0.15f}));
  for (int n : {3, 7, 10, 15})
    v.push_back(Tone(Waveform::Sine, Note(n), 0.44f, 0.7f, 0.18f, {0.01f, 0.2f, 0.5f, 0.4f}));
  return v;
}

// A melody over a bass line, `bars` bars of four beats, as a seamless loop.
std::vector<ToneParams> Tune(const std::vector<int>& melody, const std::vector<int>& bass, float bpm, Waveform lead) {
  std::vector<ToneParams> v;
  const float beat = 60.0f / bpm;
  for (size_t i = 0; i < melody.size(); ++i)
    if (melody[i] > -100)
      v.push_back(Tone(lead, Note(melody[i]), i * beat / 2, beat / 2 * 0.95f, 0.16f, {0.01f, 0.06f, 0.6f, 0.08f}));
  for (size_t i = 0; i < bass.size(); ++i)
    v.push_back(
        Tone(Waveform::Triangle, Note(bass[i] - 24), i * beat * 2, beat * 2 * 0.98f, 0.2f, {0.02f, 0.2f, 0.5f, 0.2f}));
  return v;
}

// A soft tap on a board cell: short, woody.
std::vector<ToneParams> CellTap() {
  return {Tone(Waveform::Triangle, 880, 0, 0.05f, 0.35f, {0.001f, 0.015f, 0.2f, 0.03f}),
          Tone(Waveform::Sine, 1760, 0, 0.03f, 0.12f, {0.001f, 0.01f, 0.1f, 0.02f})};
}

// A key of the number pad: a little higher and rounder than the cell tap.
std::vector<ToneParams> PadKey() {
  ToneParams t = Tone(Waveform::Sine, 1046, 0, 0.07f, 0.4f, {0.002f, 0.02f, 0.3f, 0.04f});
  t.endFrequency = 1175;
  return {t, Tone(Waveform::Triangle, 523, 0, 0.05f, 0.15f, {0.002f, 0.02f, 0.2f, 0.03f})};
}

// Two bright notes going up: a right number.
std::vector<ToneParams> Right() {
  return {Tone(Waveform::Sine, Note(3), 0, 0.12f, 0.35f, {0.004f, 0.04f, 0.5f, 0.06f}),
          Tone(Waveform::Sine, Note(10), 0.08f, 0.18f, 0.35f, {0.004f, 0.05f, 0.5f, 0.1f})};
}

// A low, short buzz falling in pitch: a wrong number.
std::vector<ToneParams> Wrong() {
  ToneParams t = Tone(Waveform::Square, 220, 0, 0.22f, 0.16f, {0.004f, 0.05f, 0.6f, 0.08f});
  t.endFrequency = 150;
  t.dutyCycle = 0.3f;
  return {t, Tone(Waveform::Triangle, 110, 0, 0.22f, 0.25f, {0.004f, 0.05f, 0.6f, 0.08f})};
}

// Three notes going down: the last life is gone.
std::vector<ToneParams> LastLife() {
  std::vector<ToneParams> v;
  const int down[] = {3, -2, -9};
  for (int i = 0; i < 3; ++i)
    v.push_back(Tone(Waveform::Triangle, Note(down[i]), i * 0.16f, 0.3f, 0.32f, {0.005f, 0.08f, 0.5f, 0.15f}));
  return v;
}

// One note of the combo run: step 0..7 climbs a major scale.
std::vector<ToneParams> ComboNote(int step) {
  const int scale[] = {3, 5, 7, 8, 10, 12, 14, 15};
  float f = Note(scale[step]);
  return {Tone(Waveform::Sine, f, 0, 0.22f, 0.35f, {0.003f, 0.06f, 0.4f, 0.12f}),
          Tone(Waveform::Triangle, f * 2, 0, 0.12f, 0.1f, {0.003f, 0.04f, 0.2f, 0.06f})};
}

// A balloon bursting: a burst of noise with a quick falling squeak.
std::vector<ToneParams> Pop() {
  ToneParams n = Tone(Waveform::Noise, 1, 0, 0.09f, 0.35f, {0.001f, 0.03f, 0.2f, 0.05f});
  n.seed = 7;
  ToneParams s = Tone(Waveform::Sine, 900, 0, 0.08f, 0.25f, {0.001f, 0.02f, 0.3f, 0.04f});
  s.endFrequency = 300;
  return {n, s};
}

constexpr int R = -1000;  // rest

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-sounds RESOURCES_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  // Bright, calm loop in C major; a second one a little livelier.
  std::vector<int> m0 = {3, 7, 10, 7, 12, 10, 7, 5, 3, 5, 7, 3, 5, R, 2, R,
                         0, 3, 7,  3, 8,  7,  5, 3, 2, 3, 5, 2, 3, R, R, R};
  std::vector<int> b0 = {3, 0, 8, 10, 3, 8, 10, 3};
  std::vector<int> m1 = {10, 12, 15, 12, 10, 7,  10, R, 8, 10, 12, 10, 8, 5, 7, R,
                         10, 12, 15, 17, 15, 12, 10, 7, 8, 7,  5,  2,  3, R, R, R};
  std::vector<int> b1 = {3, 8, 5, 10, 3, 8, 10, 3};
  const std::string sound = dir + "/sound/", se = dir + "/se/";
  struct Clip {
    std::string path;
    std::vector<ToneParams> tones;
    int rate;
  };
  std::vector<Clip> clips = {
      {sound + "0.wav", KeyPress(), 44100},
      {sound + "1.wav", Clear(), 44100},
      {sound + "2.wav", Win(), 44100},
      {sound + "bgm0.wav", Tune(m0, b0, 96, Waveform::Sine), 22050},
      {sound + "bgm1.wav", Tune(m1, b1, 112, Waveform::Triangle), 22050},
      {sound + "11.wav", CellTap(), 22050},
      {sound + "12.wav", PadKey(), 22050},
      {sound + "3.wav", Right(), 22050},
      {sound + "21.wav", Wrong(), 22050},
      {sound + "41.wav", LastLife(), 22050},
      {sound + "51.wav", Win(), 22050},
      {se + "right.wav", Right(), 22050},
      {se + "error.wav", Wrong(), 22050},
      {se + "pop.wav", Pop(), 22050},
  };
  for (int i = 0; i < 8; ++i) clips.push_back({se + std::to_string(i) + ".wav", ComboNote(i), 22050});
  for (const Clip& c : clips) {
    if (!WriteToneWav(c.path, c.tones, c.rate)) {
      std::fprintf(stderr, "make-sounds: could not write %s\n", c.path.c_str());
      return 1;
    }
    // The atomic writer makes private files; shipped clips are readable by everyone.
    std::error_code ec;
    std::filesystem::permissions(c.path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 ec);
  }
  std::printf("wrote %zu clips under %s/sound and %s/se\n", clips.size(), dir.c_str(), dir.c_str());
  return 0;
}
