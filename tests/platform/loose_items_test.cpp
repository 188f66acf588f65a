// Which items of the still layers count as loose, frame after frame.
#include "platform/sdl/loose_items.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

// One frame: item k is component components[k] signing hashes[k]; the
// places found loose come back.
std::vector<std::size_t> Frame(LooseItems& loose, const std::vector<int>& components,
                               const std::vector<std::uint64_t>& hashes) {
  loose.Begin();
  for (std::size_t k = 0; k < hashes.size(); ++k) loose.Sign(k, &components[k], hashes[k]);
  loose.End();
  std::vector<std::size_t> found;
  for (std::size_t n = 0; n < loose.count(); ++n) found.push_back(loose[n]);
  return found;
}

TEST(LooseItems, AnItemIsLooseOnceItHasChangedTwoFramesRunning) {
  LooseItems loose;
  const std::vector<int> items(4);
  struct Step {
    std::vector<std::uint64_t> hashes;
    std::vector<std::size_t> loose;
  };
  // Item 1 drifts all along; item 2 changes once (a tile turned red); item
  // 3 drifts, stops, and drifts again.
  const Step steps[] = {
      {{10, 20, 30, 40}, {}},   // nothing known yet
      {{10, 21, 30, 41}, {}},   // changed once: not yet
      {{10, 22, 31, 42}, {1, 3}},
      {{10, 23, 31, 43}, {1, 3}},  // item 2 holds its new look: still
      {{10, 24, 31, 43}, {1}},     // item 3 stopped
      {{10, 25, 31, 44}, {1}},     // moved again: once is not enough
      {{10, 26, 31, 45}, {1, 3}},
  };
  for (std::size_t frame = 0; frame < std::size(steps); ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(Frame(loose, items, steps[frame].hashes), steps[frame].loose);
    for (const std::size_t k : steps[frame].loose) EXPECT_TRUE(loose.Contains(k));
    EXPECT_FALSE(loose.Contains(0));
  }
}

TEST(LooseItems, ADifferentComponentInAPlaceIsNotLoose) {
  LooseItems loose;
  const std::vector<int> first(2), second(2);
  Frame(loose, first, {1, 2});
  Frame(loose, first, {1, 3});
  EXPECT_EQ(Frame(loose, first, {1, 4}), std::vector<std::size_t>{1});
  // The order changed (an item came or went): each place holds another
  // component, which is a change of the layers, not a drift.
  EXPECT_TRUE(Frame(loose, second, {1, 5}).empty());
  // Fewer items than the frame before: the places past them are forgotten,
  // and an item coming back there has to drift two frames again.
  EXPECT_TRUE(Frame(loose, second, {1}).empty());
  EXPECT_TRUE(Frame(loose, second, {1, 6}).empty());
  EXPECT_TRUE(Frame(loose, second, {1, 7}).empty());
  EXPECT_EQ(Frame(loose, second, {1, 8}), std::vector<std::size_t>{1});
}

TEST(LooseItems, MoreThanItKeepsOverflowsAndGrowsForLargerLayers) {
  LooseItems loose;
  const std::size_t n = LooseItems::kMost + 1;
  const std::vector<int> items(n);
  std::vector<std::uint64_t> hashes(n);
  for (std::uint64_t frame = 0; frame < 3; ++frame) {
    for (std::size_t k = 0; k < n; ++k) hashes[k] = frame * 1000 + k;
    Frame(loose, items, hashes);
  }
  EXPECT_TRUE(loose.overflowed()) << "the renderer then uses no picture";
  EXPECT_EQ(loose.count(), LooseItems::kMost);
  // A frame where they hold clears it.
  Frame(loose, items, hashes);
  EXPECT_FALSE(loose.overflowed());
  EXPECT_EQ(loose.count(), 0u);

  // Far more items than it reserves for: kept all the same.
  const std::vector<int> many(3000);
  std::vector<std::uint64_t> big(3000, 1);
  Frame(loose, many, big);
  big[2999] = 2;
  Frame(loose, many, big);
  big[2999] = 3;
  EXPECT_EQ(Frame(loose, many, big), std::vector<std::size_t>{2999});
}

}  // namespace
}  // namespace platform
