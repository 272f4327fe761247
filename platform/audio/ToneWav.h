// Sound clips made in code: tones (sine, square, triangle, saw, noise) with envelopes and pitch glides,
// mixed and written as 16-bit mono PCM WAV files, so shipped sounds can be rebuilt by a tool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::audio {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level 0..1. The release ends with the tone.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.08f;
};

struct ToneParams {
  Waveform wave = Waveform::Sine;
  float frequency = 440;   // Hz at the start
  float endFrequency = 0;  // > 0: glides (exponentially) to this by the end
  float duration = 0.2f;   // seconds, release included
  float start = 0;         // seconds from the clip's start, for several tones in one clip
  float volume = 0.5f;     // peak amplitude 0..1
  float dutyCycle = 0.5f;  // Square: fraction of the period spent high
  Envelope envelope;
  uint32_t seed = 1;  // Noise: the same seed gives the same clip
};

// The tones mixed into one mono buffer of samples in -1..1 (clamped where they add up beyond).
std::vector<float> SynthesizeTones(const std::vector<ToneParams>& tones, int sampleRate = 44100);
// Samples as the bytes of a 16-bit mono PCM WAV file.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate = 44100);
// Writes the WAV file atomically (creating folders); false on failure (logged).
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate = 44100);
bool WriteToneWav(const std::string& path, const ToneParams& params, int sampleRate = 44100);
bool WriteToneWav(const std::string& path, const std::vector<ToneParams>& tones, int sampleRate = 44100);

}  // namespace plat::audio
