// The sound set: every name of the sound controller's table is made, effects
// are short and end in silence, music loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/sdl/sound_synth.h"

namespace platform {
namespace {

// The sound controller's table fields, in its order.
const char* const kTable[] = {
    "menu", "gamePlay1", "gamePlay2", "gamePlay3", "SpiderFall", "BookFall", "BookshelfExplode", "CandleBreak",
    "CandleLit", "CookieMunch", "CookieCrunch", "SpiderWeb1", "CandyJarHit1", "CandyJarHit2", "CandyJarHit3", "Bat",
    "BambooCrack", "BambooBreak", "RiceCake", "CoconutSmash", "MagicCarrot", "LightGlobeSmash", "PopcornHit",
    "FiveMovesLeft", "LightGlobeOn", "PopcornCollect", "VolcanoPoof", "VolcanoExplode", "BeanPopulate", "BeanLeaves",
    "BalloonPop", "BubblePop", "ButterflyBreak", "ButterflyCollect", "ChristmasOrnamentsCollect",
    "ChristmasOrnamentsDistribute", "ChristmasOrnaments", "MushroomSmash", "MushroomPopulate", "rocket",
    "blockIntoItem", "superBomb", "superRocketBomb", "superRocket", "bomb", "disco", "discoCombo", "hammer", "boulder",
    "ultimateDisco", "tornado", "prizeWheel", "gameOver", "fish", "iceBlock", "shuffle", "wellDone",
    "balloonSequence", "blocksMatched", "goalBlocksMatched", "balloonPop", "cageExplode", "click", "coinAdd", "coinPay",
    "collectTarget", "ice", "star1", "star2", "star3", "start", "win", "MouseWindUp", "FlowerCollect", "MouseRunAway",
    "FlowerBloom", "FireHydrant", "MilkBottleBreak2", "TennisBall", "YarnBallExplode", "YarnBallColor"};

TEST(SoundSynth, MakesEveryTableSoundAndNothingElse) {
  const std::vector<std::string_view>& names = SoundSynth::Names();
  EXPECT_EQ(std::vector<std::string_view>(std::begin(kTable), std::end(kTable)), names);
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
