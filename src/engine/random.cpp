/*
 * Keeps two process-wide generators and maps their 32-bit draws to ranges. Random and
 * CosmeticRandom each draw from their own, so calls on one never shift the numbers of the other.
 * Until InitState runs, both start from the same default seed and give equal sequences.
 */
#include "engine/random.h"

namespace engine {
namespace {
Pcg32 g_random;
Pcg32 g_cosmetic;
// Any fixed difference keeps the two streams apart.
constexpr std::uint64_t kCosmeticSeedOffset = 0x9e3779b97f4a7c15ULL;

int IntRange(Pcg32& stream, int minInclusive, int maxExclusive) {
  // An empty range returns without a draw, so the stream stays where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Subtracts in 64 bits: the widest int range spans 4294967295, which int cannot hold.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + stream.Below(span));
}

float Unit(Pcg32& stream) {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come up.
  return static_cast<float>(stream.Next() >> 8u) / 16777215.0f;
}
}  // namespace

void Pcg32::Seed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  inc_ = (seed << 1u) | 1u;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Pcg32::Next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Pcg32::Below(std::uint32_t bound) {
  if (bound == 0) return 0;
  // This is 2^32 mod bound. For bound 10 it is 6: draws 0 to 5 are rejected, and the 4294967290
  // left divide evenly by 10.
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t r = Next();
    if (r >= threshold) return r % bound;
  }
}

void Random::InitState(std::uint64_t seed) {
  g_random.Seed(seed);
  g_cosmetic.Seed(seed + kCosmeticSeedOffset);
}

std::uint32_t Random::NextUInt() { return g_random.Next(); }

int Random::Range(int minInclusive, int maxExclusive) { return IntRange(g_random, minInclusive, maxExclusive); }

float Random::value() { return Unit(g_random); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

int CosmeticRandom::Range(int minInclusive, int maxExclusive) {
  return IntRange(g_cosmetic, minInclusive, maxExclusive);
}

float CosmeticRandom::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Unit(g_cosmetic);
}

}  // namespace engine
