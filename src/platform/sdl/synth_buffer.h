// A mono sound being made: float samples in -1..1 at a sample rate, and the
// few instruments the game's sounds are built from. Everything is added into
// the buffer, so calls layer; parts past the end are cut off.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class SynthBuffer {
 public:
  enum class Wave { Sine, Triangle, Square, Saw };

  SynthBuffer(int sampleRate, float seconds, std::uint32_t noiseSeed = 1);

  int sampleRate() const { return rate_; }
  float seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
  const std::vector<float>& samples() const { return samples_; }
  std::vector<float> TakeSamples() { return std::move(samples_); }

  // A note from start for length seconds, its pitch gliding from f0 to f1 Hz.
  // The envelope rises over attack seconds and falls as (1 - t/length)^fall,
  // so fall 1 is a linear fade and 4 a pluck.
  void Tone(float start, float length, float f0, float f1, float gain, Wave wave = Wave::Sine,
            float attack = 0.004f, float fall = 2.0f);
  // White noise through a one-pole low-pass whose cutoff glides from c0 to c1 Hz.
  void Noise(float start, float length, float c0, float c1, float gain, float attack = 0.002f, float fall = 2.0f);
  // A struck bell: a few inharmonic partials with a long ring.
  void Bell(float start, float length, float frequency, float gain);
  // A quick downward pitch drop with a noise click: a bubble or a pop.
  void Pop(float start, float frequency, float gain);

  // Fades the last seconds linearly to zero.
  void FadeOut(float seconds);
  // Scales so the loudest sample is at peak (silence stays silent).
  void Normalize(float peak);
  float Peak() const;

  static float NoteFrequency(int midiNote);

 private:
  float NextNoise();

  int rate_;
  std::vector<float> samples_;
  std::uint32_t noise_;
};

}  // namespace platform
