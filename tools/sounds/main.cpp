// make-sounds: writes the game's effect and music clips, made from tones, so they can be rebuilt exactly.
//   make-sounds OUT_DIR   ->  OUT_DIR/0.wav (key press), 1.wav (clear), 2.wav (win), bgm0.wav, bgm1.wav
#include <cmath>
#include <cstdio>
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
    v.push_back(Tone(Waveform::Triangle, Note(bass[i] - 24), i * beat * 2, beat * 2 * 0.98f, 0.2f,
                     {0.02f, 0.2f, 0.5f, 0.2f}));
  return v;
}

constexpr int R = -1000;  // rest

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-sounds OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  // Bright, calm loop in C major; a second one a little livelier.
  std::vector<int> m0 = {3, 7, 10, 7, 12, 10, 7, 5, 3, 5, 7, 3, 5, R, 2, R, 0, 3, 7, 3, 8, 7, 5, 3, 2, 3, 5, 2, 3, R, R, R};
  std::vector<int> b0 = {3, 0, 8, 10, 3, 8, 10, 3};
  std::vector<int> m1 = {10, 12, 15, 12, 10, 7, 10, R, 8, 10, 12, 10, 8, 5, 7, R,
                         10, 12, 15, 17, 15, 12, 10, 7, 8, 7, 5, 2, 3, R, R, R};
  std::vector<int> b1 = {3, 8, 5, 10, 3, 8, 10, 3};
  bool ok = WriteToneWav(dir + "/0.wav", KeyPress()) && WriteToneWav(dir + "/1.wav", Clear()) &&
            WriteToneWav(dir + "/2.wav", Win()) &&
            WriteToneWav(dir + "/bgm0.wav", Tune(m0, b0, 96, Waveform::Sine), 22050) &&
            WriteToneWav(dir + "/bgm1.wav", Tune(m1, b1, 112, Waveform::Triangle), 22050);
  if (!ok) {
    std::fprintf(stderr, "make-sounds: could not write into %s\n", dir.c_str());
    return 1;
  }
  std::printf("wrote 0.wav 1.wav 2.wav bgm0.wav bgm1.wav into %s\n", dir.c_str());
  return 0;
}
