// Tone synthesis and WAV encoding.
#include "platform/audio/ToneWav.h"

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "platform/Log.h"

namespace plat::audio {

namespace {

// Builds sound clips from tone descriptions and writes them as WAV files. SynthesizeTones adds
// each tone into one float buffer, shaped by EnvelopeAt, and clamps the sum at the end. EncodeWav
// turns the buffer into bytes and WriteWav stores them; both WriteToneWav forms run that whole
// chain.
constexpr double kTwoPi = 6.283185307179586;

float EnvelopeAt(const Envelope& e, float t, float dur) {
  float a = std::max(0.0f, e.attack), d = std::max(0.0f, e.decay), r = std::max(0.0f, e.release);
  // Envelope longer than the tone: shrink its parts in proportion.
  if (a + d + r > dur && a + d + r > 0) {
    // Attack 0.1, decay 0.1 and release 0.2 on a 0.2 s tone give k = 0.5, so the parts become
    // 0.05, 0.05 and 0.1 and fill the tone exactly.
    float k = dur / (a + d + r);
    a *= k;
    d *= k;
    r *= k;
  }
  float s = std::clamp(e.sustain, 0.0f, 1.0f);
  float level;
  if (t < a)
    level = t / a;
  else if (t < a + d)
    level = 1 - (1 - s) * (t - a) / d;
  else
    level = s;
  // The release scales the level reached so far, falling to 0 at t = dur.
  if (t > dur - r && r > 0) level *= std::max(0.0f, (dur - t) / r);
  return level;
}

void PutLE(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<float> SynthesizeTones(const std::vector<ToneParams>& tones, int sampleRate) {
  if (sampleRate <= 0) return {};
  double total = 0;
  // The buffer lasts until the latest tone end. A tone with no valid frequency still counts here,
  // so it can add silence.
  for (const auto& t : tones) total = std::max(total, double(std::max(0.0f, t.start)) + std::max(0.0f, t.duration));
  std::vector<float> out(static_cast<size_t>(std::lround(total * sampleRate)), 0.0f);
  for (const auto& t : tones) {
    if (t.duration <= 0 || t.frequency <= 0) continue;
    size_t first = static_cast<size_t>(std::lround(double(std::max(0.0f, t.start)) * sampleRate));
    size_t count = static_cast<size_t>(std::lround(double(t.duration) * sampleRate));
    double phase = 0;  // in periods
    uint32_t rng = t.seed ? t.seed : 1;
    float held = 0;
    const double f0 = t.frequency, f1 = t.endFrequency > 0 ? t.endFrequency : t.frequency;
    // Start and length are rounded separately and may together pass the buffer's end by a sample,
    // hence the second test.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
      float time = static_cast<float>(i) / sampleRate;
      // Equal times give equal pitch ratios: a glide from 440 to 880 Hz is at about 622 Hz
      // halfway.
      double f = f0 == f1 ? f0 : f0 * std::pow(f1 / f0, time / t.duration);
      double p = phase - std::floor(phase);
      float v;
      switch (t.wave) {
        case Waveform::Sine: v = static_cast<float>(std::sin(kTwoPi * p)); break;
        case Waveform::Square: v = p < std::clamp(t.dutyCycle, 0.01f, 0.99f) ? 1.0f : -1.0f; break;
        case Waveform::Triangle: v = static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p); break;
        case Waveform::Saw: v = static_cast<float>(2 * p - 1); break;
        case Waveform::Noise:
        default:
          // A new random value each period: the frequency sets the noise's colour.
          if (i == 0 || std::floor(phase) != std::floor(phase - f / sampleRate)) {
            rng = rng * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly and map to -1 up to just below 1.
            held = static_cast<float>(rng >> 8) / static_cast<float>(1u << 24) * 2 - 1;
          }
          v = held;
          break;
      }
      out[first + i] += v * std::clamp(t.volume, 0.0f, 1.0f) * EnvelopeAt(t.envelope, time, t.duration);
      // Summing the phase step by step keeps the wave continuous while the frequency glides;
      // computing it from time and the current frequency would distort the pitch.
      phase += f / sampleRate;
    }
  }
  // Clamped only after all tones are added, so loud and opposite samples can still cancel out.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string w;
  w.reserve(44 + dataBytes);
  w += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes minus 8 is 36.
  PutLE(w, 36 + dataBytes, 4);
  w += "WAVEfmt ";
  PutLE(w, 16, 4);  // fmt chunk size
  PutLE(w, 1, 2);   // PCM
  PutLE(w, 1, 2);   // mono
  PutLE(w, sampleRate, 4);
  PutLE(w, sampleRate * 2, 4);  // bytes per second
  PutLE(w, 2, 2);               // block align
  PutLE(w, 16, 2);              // bits per sample
  w += "data";
  PutLE(w, dataBytes, 4);
  for (float s : samples) {
    // Scaling by 32767 keeps both ends symmetric, so -1 becomes -32767, stored as the bytes 01 80.
    int v = static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    PutLE(w, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))), 2);
  }
  return w;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  if (sampleRate <= 0) return false;
  if (!Files::WriteAtomic(path, EncodeWav(samples, sampleRate))) {
    Debug::LogError("sound file could not be written: " + path);
    return false;
  }
  return true;
}

bool WriteToneWav(const std::string& path, const ToneParams& params, int sampleRate) {
  return WriteToneWav(path, std::vector<ToneParams>{params}, sampleRate);
}

bool WriteToneWav(const std::string& path, const std::vector<ToneParams>& tones, int sampleRate) {
  return WriteWav(path, SynthesizeTones(tones, sampleRate), sampleRate);
}

}  // namespace plat::audio
