// Every sound of the game's sound table, made at start-up: short tones, noise
// bursts and chords for the effects, simple looping tunes for the music. The
// names are the sound controller's table fields ("click", "rocket", "win",
// "gamePlay1", ...); music tracks loop seamlessly, effects fade to silence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SynthSound {
  std::string name;
  std::vector<float> samples;  // mono, -1..1
  int sampleRate = 0;
  bool music = false;          // a looping track

  float seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f; }
};

class SoundSynth {
 public:
  // The table, in its order: music first, then the effects.
  static const std::vector<std::string_view>& Names();
  static bool IsMusic(std::string_view name);
  // A music track's length without making it (0 for an effect).
  static float MusicSeconds(std::string_view name);
  // Empty samples for a name outside the table.
  static SynthSound Render(std::string_view name, int sampleRate);
};

}  // namespace platform
