// A keyed curve over time with smooth (flat-tangent Hermite) steps between
// keys, clamped before the first and after the last key.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

template <std::size_t N>
struct AnimationCurve {
  struct Key {
    float time;
    float value;
  };
  std::array<Key, N> keys;

  float Evaluate(float t) const {
    if (t <= keys[0].time) return keys[0].value;
    for (std::size_t k = 1; k < N; ++k) {
      if (t <= keys[k].time) {
        const float span = keys[k].time - keys[k - 1].time;
        const float u = span > 0.0f ? (t - keys[k - 1].time) / span : 1.0f;
        const float s = u * u * (3.0f - 2.0f * u);
        return keys[k - 1].value + (keys[k].value - keys[k - 1].value) * s;
      }
    }
    return keys[N - 1].value;
  }
};

}  // namespace engine
