/*
 * Evaluates one easing curve per call as a pure function of its arguments. The two-piece curves
 * stretch t to u = 2t and switch formula at u = 1, where both pieces give 0.5.
 */
#include "engine/ease.h"

#include <cmath>

#include "engine/math.h"

namespace engine {

float ApplyEase(Ease ease, float t, float overshoot) {
  constexpr float kHalfPi = mathf::kPi * 0.5f;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad: {
      const float u = t * 2.0f;
      if (u < 1.0f) return 0.5f * u * u;
      // For example t = 0.75 gives u = 1.5 and v = 0.5, so the result is 0.875.
      const float v = u - 1.0f;
      return -0.5f * (v * (v - 2.0f) - 1.0f);
    }
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(mathf::kPi * t) - 1.0f);
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      // u runs from -1 to 0, mirroring InBack.
      const float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
      // Penner widens the overshoot so each half swings as far as the one-sided curves.
      const float k = s * 1.525f;
      const float u = t * 2.0f;
      if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
      const float v = u - 2.0f;
      return 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f);
    }
  }
  // Reached only by a value outside the enum, treated as linear.
  return t;
}

}  // namespace engine
