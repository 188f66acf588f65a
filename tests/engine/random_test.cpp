/*
 * Checks the shared Random: range ends for integers and floats, and repeatable sequences after
 * InitState.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random.h"

namespace {

using engine::Random;

TEST(Random, IntegerRangesExcludeTheMaximum) {
  Random::InitState(7);
  // Collecting the values shows that all five occur, not just that none falls outside; the fixed
  // seed keeps the outcome the same on each run.
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(4, 4), 4) << "empty range gives its minimum";
  // A reversed range also returns its first argument.
  EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Random, FloatRangesIncludeBothEnds) {
  Random::InitState(7);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::Range(0.5f, 1.5f);
    ASSERT_GE(v, 0.5f);
    ASSERT_LE(v, 1.5f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedReplaysTheSameNumbers) {
  // Reseeds on each call, so earlier draws cannot affect the result.
  auto draw = [](std::uint64_t seed) {
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < 16; ++i) out.push_back(Random::Range(0, 1000));
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
  // Pinned so a change of generator, which would break recorded replays, shows.
  Random::InitState(1);
  EXPECT_EQ(Random::NextUInt(), engine::Pcg32(1).Next());
}

}  // namespace
