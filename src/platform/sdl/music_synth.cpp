#include "platform/sdl/music_synth.h"

#include <algorithm>

#include "platform/sdl/synth_buffer.h"

namespace platform {
namespace {

struct Tune {
  float bpm;
  int root;                 // midi note of the key
  int progression[8];       // scale degrees of the bars' chords (0 = I)
  int melody[32];           // scale steps per half beat group (-1 rest), 4 per bar
  SynthBuffer::Wave lead;
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

int Degree(int root, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int step = degree - octave * 7;
  return root + octave * 12 + kMajor[step];
}

const Tune kTunes[MusicSynth::kTrackCount] = {
    // Menu: calm, in F.
    {92.0f, 65, {0, 5, 3, 4, 0, 5, 3, 4},
     {4, -1, 2, 4, 5, 4, 2, -1, 3, -1, 2, 0, 1, 2, 4, -1, 4, 5, 7, 5, 4, 2, 0, -1, 3, 2, 1, -1, 0, -1, -1, -1},
     SynthBuffer::Wave::Triangle},
    // Level track 1: bouncy, in C.
    {118.0f, 60, {0, 4, 5, 3, 0, 4, 3, 4},
     {0, 2, 4, 2, 4, 5, 4, -1, 2, 4, 6, 4, 5, 3, 1, -1, 0, 2, 4, 7, 6, 4, 5, -1, 3, 5, 4, 2, 1, 2, 0, -1},
     SynthBuffer::Wave::Square},
    // Level track 2: in G, a little faster.
    {126.0f, 67, {0, 3, 4, 0, 5, 3, 1, 4},
     {4, 4, 2, 0, 3, 3, 1, -1, 4, 5, 6, 7, 6, 4, 2, -1, 5, 5, 3, 1, 2, 3, 4, -1, 3, 2, 1, 2, 0, -1, 0, -1},
     SynthBuffer::Wave::Triangle},
    // Level track 3: in D, skipping.
    {110.0f, 62, {0, 5, 1, 4, 0, 5, 3, 4},
     {0, -1, 4, 2, 7, -1, 4, 2, 5, -1, 3, 1, 4, 2, 1, -1, 0, -1, 4, 2, 7, 9, 8, 7, 6, 4, 5, 3, 4, -1, -1, -1},
     SynthBuffer::Wave::Saw},
};

}  // namespace

float MusicSynth::Seconds(int track) {
  const Tune& tune = kTunes[std::clamp(track, 0, kTrackCount - 1)];
  return 60.0f / tune.bpm * 4.0f * 8.0f;  // eight bars of four beats
}

std::vector<float> MusicSynth::Render(int track, int sampleRate) {
  const Tune& tune = kTunes[std::clamp(track, 0, kTrackCount - 1)];
  const float beat = 60.0f / tune.bpm;
  const float bar = beat * 4.0f;
  SynthBuffer out(sampleRate, bar * 8.0f, 77u + static_cast<unsigned>(track));
  for (int b = 0; b < 8; ++b) {
    const float t0 = bar * static_cast<float>(b);
    const int degree = tune.progression[b];
    // Bass: the chord's root on every beat, an octave down on the off beats.
    for (int k = 0; k < 4; ++k) {
      const int note = Degree(tune.root - 24, degree) + (k % 2 == 1 ? 12 : 0);
      const float f = SynthBuffer::NoteFrequency(note);
      out.Tone(t0 + beat * static_cast<float>(k), beat * 0.9f, f, f, 0.3f, SynthBuffer::Wave::Triangle, 0.01f, 1.5f);
    }
    // Pad: the triad, held for the bar.
    for (const int third : {0, 2, 4}) {
      const float f = SynthBuffer::NoteFrequency(Degree(tune.root - 12, degree + third));
      out.Tone(t0, bar * 0.98f, f, f, 0.07f, SynthBuffer::Wave::Sine, 0.15f, 1.0f);
    }
    // Melody: four notes a bar, each a beat long.
    for (int k = 0; k < 4; ++k) {
      const int step = tune.melody[b * 4 + k];
      if (step < 0) continue;
      const float f = SynthBuffer::NoteFrequency(Degree(tune.root, step));
      out.Tone(t0 + beat * static_cast<float>(k), beat * 0.85f, f, f, 0.16f, tune.lead, 0.01f, 1.8f);
    }
    // Percussion: a soft kick on one and three, a tick on the off beats.
    for (int k = 0; k < 8; ++k) {
      const float at = t0 + beat * 0.5f * static_cast<float>(k);
      if (k % 4 == 0) out.Tone(at, 0.14f, 120.0f, 45.0f, 0.35f, SynthBuffer::Wave::Sine, 0.001f, 2.0f);
      if (k % 2 == 1) out.Noise(at, 0.04f, 9000.0f, 7000.0f, 0.05f, 0.001f, 3.0f);
    }
  }
  out.Normalize(0.55f);
  return out.TakeSamples();
}

}  // namespace platform
