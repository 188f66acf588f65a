// The wheel's pick and stop angle, and the shipped wheel's odds.
#include "rewards/spin_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/random.h"
#include "engine/resources.h"

namespace {

// Builds segments that differ only in their weight, the first field, which the pick reads as
// RandomValue.
SpinConfig Wheel(std::vector<int> weights) {
  SpinConfig config;
  for (int w : weights) config.Items.push_back({w, 1, SpinItemType::Coin, BOOSTER_TYPE::NONE, "ui_coin"});
  return config;
}

TEST(SpinConfig, TheWeightsWalkPicksEachSegmentForItsShareOfTheRange) {
  const SpinConfig wheel = Wheel({10, 0, 30});
  ASSERT_EQ(wheel.TotalWeight(), 40);
  // The weights are walked in order: b = 0..9 falls to segment 0, b = 10..39 to segment 2, and the
  // weight of 0 leaves segment 1 no share.
  for (int b = 0; b < 40; ++b) EXPECT_EQ(wheel.Pick(b), b < 10 ? 0 : 2) << "b = " << b;
  EXPECT_EQ(Wheel({0, 0, 0}).Pick(0), 2) << "all weights 0: the last segment";
  EXPECT_EQ(Wheel({}).Pick(0), -1);
}

TEST(SpinConfig, EverySegmentStopsUnderThePointerAfterTenTurns) {
  const SpinConfig six = Wheel({1, 1, 1, 1, 1, 1});
  // Ten turns are 3600 degrees and one of six segments is 60 wide, so k = 4 stops at 3600 + 240 =
  // 3840.
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(six.StopAngle(k), 3600.0f + 60.0f * static_cast<float>(k));
  EXPECT_FLOAT_EQ(six.StopAngle(4), 3840.0f);
}

TEST(SpinConfig, TwentyThousandPicksOfTheShippedWheelFollowItsWeights) {
  const SpinConfig* wheel = engine::Resources::Load<SpinConfig>(SpinConfig::kResourcePath);
  ASSERT_NE(wheel, nullptr);
  ASSERT_FALSE(wheel->Items.empty());
  for (const SpinItemInfo& item : wheel->Items) EXPECT_NE(item.Type, SpinItemType::Gem) << "the game has no gems";
  constexpr int kPicks = 20000;
  // A fixed seed gives the same picks in each run, so the statistical check below cannot fail by
  // chance now and then.
  engine::Random::InitState(20261224);
  std::vector<int> counts(wheel->Items.size(), 0);
  const int total = wheel->TotalWeight();
  for (int n = 0; n < kPicks; ++n) ++counts[static_cast<std::size_t>(wheel->Pick(engine::Random::Range(0, total)))];
  for (std::size_t k = 0; k < counts.size(); ++k) {
    // With p = 0.1 the allowed distance is 4 * sqrt(0.09 / 20000), about 0.0085. The added 1e-9
    // leaves room for rounding when p is 0 or 1 and the deviation is zero.
    const double p = static_cast<double>(wheel->Items[k].RandomValue) / total;
    const double seen = static_cast<double>(counts[k]) / kPicks;
    // Four standard deviations of a binomial share.
    EXPECT_NEAR(seen, p, 4.0 * std::sqrt(p * (1.0 - p) / kPicks) + 1e-9) << "segment " << k;
  }
}

}  // namespace
