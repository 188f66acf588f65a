// Small helpers the board items share.
//
// Shuffle: forward Fisher-Yates on the play stream (engine::Random): for each
// k from 0 to count - 2 a j uniform in k .. count - 1 is swapped with k, so a
// seeded level shuffles the same way every time; 0 or 1 entries stay as they are.
//
// GetAnimationLeng: seconds an animation lasts on a skeleton, its length over
// the skeleton's playback speed (timeScale; 0 or less counts as 1). Without a
// name, the animation current on track 0. Unknown or none: 0.
//
// DoFade: sets the skeleton's colour to white with alpha startValue, then
// tweens the alpha to endValue over duration seconds, white on every update.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace engine {
class SkeletonAnimation;
class Tween;
}  // namespace engine

class GameHelper {
 public:
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int k = 0; k + 1 < count; ++k) {
      const int j = engine::Random::Range(k, count);
      if (j != k) std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(j)]);
    }
  }
};

float GetAnimationLeng(const engine::SkeletonAnimation& animation);
float GetAnimationLeng(const engine::SkeletonAnimation& animation, std::string_view name);

engine::Tween& DoFade(engine::SkeletonAnimation& target, float startValue, float endValue, float duration);
