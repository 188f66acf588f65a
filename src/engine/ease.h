// Easing curves for tweens: Robert Penner's formulas on a normalized time t.
// Every curve maps 0 to 0 and 1 to 1; the back curves leave [0, 1] on the way
// (InBack dips below 0, OutBack rises above 1) by an amount set by overshoot:
// the standard 1.70158 gives a 10% swing, 0 turns them into plain cubics.
// t outside [0, 1] is evaluated as is (no clamping).
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

float ApplyEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
