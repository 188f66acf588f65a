// The game's music: four short tunes (the menu and three level tracks), each
// a chord progression with a bass, a melody and soft percussion, made to loop
// without a seam (every note ends inside the loop).
#pragma once

#include <vector>

namespace platform {

class MusicSynth {
 public:
  static constexpr int kTrackCount = 4;  // 0 menu, 1..3 the level tracks
  static std::vector<float> Render(int track, int sampleRate);
  // A track's length, without making it.
  static float Seconds(int track);
};

}  // namespace platform
