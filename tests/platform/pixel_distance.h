// How far apart two colours read in a picture test: the sum of the channel
// differences, alpha left out (frames are opaque).
#pragma once

#include <cmath>

#include "engine/math.h"

namespace platform::test {

inline float Distance(const engine::Color& a, const engine::Color& b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

}  // namespace platform::test
