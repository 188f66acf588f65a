// The game's random generators. Seeded, they replay exactly: the same seed and
// the same calls give the same numbers on every machine.
//
// Random is the stream of play: what falls in, what a group turns into, which
// boxes a booster picks. CosmeticRandom is a stream of its own for choices a
// player sees or hears but that change nothing in play (the music track, the
// curve of a goal flight), so the play of a level depends only on the level,
// the seed and the inputs, however many levels the process played before.
// InitState seeds both.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);

  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float value();

  static std::uint32_t NextUInt();
};

class CosmeticRandom {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
};

// A PCG-32 stream: small, fast and identical across compilers, unlike the
// standard distributions.
class Pcg32 {
 public:
  explicit Pcg32(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t Next();
  // Uniform in [0, bound) without modulo bias.
  std::uint32_t Below(std::uint32_t bound);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace engine
