/*
 * Builds a sound by adding voices into one buffer of float samples. Tone and Noise do the mixing,
 * each shaping its voice with a BlockEnvelope, and Bell and Pop are made of calls to them. Voices
 * may overlap, and what runs past the end of the buffer is dropped. Sums are not limited while
 * mixing, so Normalize belongs after the last voice.
 */
#include "platform/sdl/synth_buffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {
constexpr float kTwoPi = 6.28318530718f;

// One turn of a sine in kSineSteps steps, read with linear interpolation:
// within a few parts in ten million of std::sin, at a fraction of its cost.
constexpr int kSineSteps = 4096;
const std::array<float, kSineSteps + 1>& SineTable() {
  static const std::array<float, kSineSteps + 1> table = [] {
    std::array<float, kSineSteps + 1> t{};
    for (int k = 0; k <= kSineSteps; ++k)
      t[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * k / kSineSteps));
    return t;
  }();
  return table;
}

float Sine(float phase) {  // phase 0..1
  const std::array<float, kSineSteps + 1>& t = SineTable();
  const float x = phase * static_cast<float>(kSineSteps);
  // A phase just under 1 can round to 1.0f; the clamp then gives i = 4095 and f = 1, which reads
  // the table's extra last entry.
  const int i = std::clamp(static_cast<int>(x), 0, kSineSteps - 1);
  const float f = x - static_cast<float>(i);
  return t[static_cast<std::size_t>(i)] + (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]) * f;
}

float Shape(SynthBuffer::Wave wave, float phase) {  // phase 0..1
  switch (wave) {
    case SynthBuffer::Wave::Sine: return Sine(phase);
    case SynthBuffer::Wave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case SynthBuffer::Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // squares are loud; tamed
    case SynthBuffer::Wave::Saw: return (2.0f * phase - 1.0f) * 0.7f;
  }
  return 0.0f;
}

float Envelope(float t, float length, float attack, float fall) {
  // Also keeps a zero length from being divided by. With length 1, attack 0.1 and fall 2, t = 0.5
  // gives 1 * 0.5^2 = 0.25.
  if (t < 0.0f || t >= length) return 0.0f;
  const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
  return rise * std::pow(1.0f - t / length, fall);
}

// Envelopes and filter settings change slowly: they are worked out exactly
// every kBlock samples and followed in straight lines in between.
constexpr std::size_t kBlock = 16;

// The envelope of sample k, exact at block edges.
class BlockEnvelope {
 public:
  BlockEnvelope(int rate, std::size_t count, float length, float attack, float fall)
      : rate_(static_cast<float>(rate)), count_(count), length_(length), attack_(attack), fall_(fall) {}
  // Samples must be asked for in order from 0, as from_ and step_ are renewed only at multiples of
  // 16. In a sound of 32 samples or more, sample 20 lies 4/16 of the way from the exact value at
  // 16 to that at 32.
  float At(std::size_t k) {
    if (k % kBlock == 0) {
      from_ = Exact(k);
      step_ = (Exact(std::min(k + kBlock, count_)) - from_) / static_cast<float>(kBlock);
    }
    return from_ + step_ * static_cast<float>(k % kBlock);
  }

 private:
  float Exact(std::size_t k) const { return Envelope(static_cast<float>(k) / rate_, length_, attack_, fall_); }
  float rate_;
  std::size_t count_;
  float length_, attack_, fall_;
  float from_ = 0.0f, step_ = 0.0f;
};
}  // namespace

SynthBuffer::SynthBuffer(int sampleRate, float seconds, std::uint32_t noiseSeed)
    : rate_(std::max(sampleRate, 1000)),
      samples_(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate_)), 0.0f),
      noise_(noiseSeed != 0 ? noiseSeed : 1) {}

float SynthBuffer::NextNoise() {
  noise_ = noise_ * 1664525u + 1013904223u;
  // The shift leaves 24 bits, which a float holds exactly: 0 becomes -1, 8388608 becomes 0, and 1
  // is never reached.
  return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void SynthBuffer::Tone(float start, float length, float f0, float f1, float gain, Wave wave, float attack, float fall) {
  const auto first = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
  const auto count = static_cast<std::size_t>(length * static_cast<float>(rate_));
  BlockEnvelope envelope(rate_, count, length, attack, fall);
  double phase = 0.0;
  for (std::size_t k = 0; k < count && first + k < samples_.size(); ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(rate_);
    const float f = f0 + (f1 - f0) * (t / length);
    // Adding up each sample's share of a turn keeps the wave unbroken while the frequency glides;
    // 441 Hz at a rate of 44100 adds 0.01 a sample.
    phase += static_cast<double>(f) / rate_;
    if (phase >= 1.0) phase -= std::floor(phase);
    samples_[first + k] += gain * envelope.At(k) * Shape(wave, static_cast<float>(phase));
  }
}

void SynthBuffer::Noise(float start, float length, float c0, float c1, float gain, float attack, float fall) {
  const auto first = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
  const auto count = static_cast<std::size_t>(length * static_cast<float>(rate_));
  BlockEnvelope envelope(rate_, count, length, attack, fall);
  float low = 0.0f, alpha = 0.0f;
  for (std::size_t k = 0; k < count && first + k < samples_.size(); ++k) {
    if (k % kBlock == 0) {
      const float t = static_cast<float>(k) / static_cast<float>(rate_);
      const float cutoff = c0 + (c1 - c0) * (t / length);
      // The weight of a one-pole low-pass: a higher cutoff brings alpha nearer 1 and lets more of
      // the noise through. At a rate of 44100, 1000 Hz gives about 0.13.
      alpha = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate_));
    }
    low += alpha * (NextNoise() - low);
    samples_[first + k] += gain * envelope.At(k) * low * 1.6f;
  }
}

void SynthBuffer::Bell(float start, float length, float frequency, float gain) {
  // The overtones at 2.76 and 5.4 times the pitch are not whole multiples, which sounds metallic.
  // Each is quieter and shorter than the voice before it and falls more steeply.
  Tone(start, length, frequency, frequency, gain, Wave::Sine, 0.002f, 3.0f);
  Tone(start, length * 0.6f, frequency * 2.76f, frequency * 2.76f, gain * 0.35f, Wave::Sine, 0.002f, 4.0f);
  Tone(start, length * 0.35f, frequency * 5.4f, frequency * 5.4f, gain * 0.15f, Wave::Sine, 0.001f, 5.0f);
}

void SynthBuffer::Pop(float start, float frequency, float gain) {
  // A frequency of 500 glides from 900 down to 300 Hz, with noise over only the first 25 of the 90
  // milliseconds.
  Tone(start, 0.09f, frequency * 1.8f, frequency * 0.6f, gain, Wave::Sine, 0.001f, 2.0f);
  Noise(start, 0.025f, 6000.0f, 2000.0f, gain * 0.4f, 0.0005f, 3.0f);
}

void SynthBuffer::Normalize(float peak) {
  const float current = Peak();
  // Silence or an empty buffer stays as it is, rather than being scaled by a huge or infinite
  // factor.
  if (current <= 1e-6f) return;
  const float k = peak / current;
  for (float& s : samples_) s *= k;
}

void SynthBuffer::FadeOut(float seconds) {
  const auto count = std::min(samples_.size(), static_cast<std::size_t>(seconds * static_cast<float>(rate_)));
  // k counts back from the end: with count 4 the last four samples are scaled by 0.75, 0.5, 0.25
  // and 0, in playing order.
  for (std::size_t k = 0; k < count; ++k)
    samples_[samples_.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(std::max<std::size_t>(count, 1));
}

float SynthBuffer::Peak() const {
  float peak = 0.0f;
  for (const float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

float SynthBuffer::NoteFrequency(int midiNote) {
  // Twelve notes up double the frequency: 69 gives 440 and 81 gives 880.
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace platform
