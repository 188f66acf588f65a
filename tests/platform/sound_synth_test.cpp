// The sound set: every name of the sound controller's table is made, effects
// are short and end in silence, music loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/sdl/sound_synth.h"
#include "services/sound_controller.h"

namespace platform {
namespace {

TEST(SoundSynth, MakesEveryTableSoundAndNothingElse) {
  std::vector<std::string_view> table;
  for (int row = 0; row < SoundController::kRowCount; ++row) table.push_back(SoundController::RowName(row));
  EXPECT_EQ(table, SoundSynth::Names()) << "the sound controller's rows, in its order";
  // Each effect is a recording of its own.
  std::set<std::vector<float>> seen;
  for (const std::string_view name : SoundSynth::Names()) {
    if (SoundSynth::IsMusic(name)) continue;
    EXPECT_TRUE(seen.insert(SoundSynth::Render(name, 8000).samples).second) << name;
  }
  EXPECT_TRUE(SoundSynth::Render("noSuchSound", 8000).samples.empty());
}

TEST(SoundSynth, EffectsAreShortAudibleAndEndQuietMusicLoops) {
  constexpr int kRate = 11025;  // low, to keep the test quick; the recipes do not depend on it
  for (const std::string_view name : SoundSynth::Names()) {
    const SynthSound s = SoundSynth::Render(name, kRate);
    ASSERT_FALSE(s.samples.empty()) << name;
    float peak = 0.0f;
    for (const float v : s.samples) {
      ASSERT_TRUE(std::isfinite(v)) << name;
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.1f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_EQ(s.music, SoundSynth::IsMusic(name)) << name;
    if (s.music) {
      EXPECT_GT(s.seconds(), 8.0f) << name;
      EXPECT_LT(s.seconds(), 40.0f) << name;
      // Loops without a click: both ends are near silence.
      EXPECT_LT(std::fabs(s.samples.front()), 0.05f) << name;
      EXPECT_LT(std::fabs(s.samples.back()), 0.05f) << name;
    } else {
      EXPECT_LE(s.seconds(), 2.5f) << name;
      float tail = 0.0f;
      for (std::size_t k = s.samples.size() - s.samples.size() / 50; k < s.samples.size(); ++k)
        tail = std::max(tail, std::fabs(s.samples[k]));
      EXPECT_LT(tail, 0.1f) << name;
    }
  }
}

TEST(SoundSynth, SameNameSameSound) {
  EXPECT_EQ(SoundSynth::Render("tornado", 8000).samples, SoundSynth::Render("tornado", 8000).samples);
  EXPECT_NE(SoundSynth::Render("star1", 8000).samples, SoundSynth::Render("star2", 8000).samples);
}

}  // namespace
}  // namespace platform
