/*
 * Checks easing curves by their end points, by values worked out by hand, by mirror symmetry and
 * by how far the overshooting ones leave the range from 0 to 1. The fixed points cover the default
 * overshoot, while the symmetry and the sampled extremes are also tested with other overshoot
 * values. Comparisons allow small tolerances because the curves are computed in float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/ease.h"

namespace engine {
namespace {

// Written out by hand, so a curve added to the enum is tested for its end points only once it is
// listed here too.
constexpr Ease kAll[] = {Ease::Linear, Ease::InQuad,  Ease::OutQuad, Ease::InOutQuad, Ease::InSine,
                         Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack, Ease::InOutBack};

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  for (const Ease e : kAll) {
    // The overshoot is passed to the plain curves as well; the end points must hold whatever its
    // value.
    for (const float s : {kDefaultOvershoot, 4.0f}) {
      SCOPED_TRACE(static_cast<int>(e));
      EXPECT_NEAR(ApplyEase(e, 0.0f, s), 0.0f, 1e-6f);
      EXPECT_NEAR(ApplyEase(e, 1.0f, s), 1.0f, 1e-6f);
    }
  }
}

TEST(EaseTest, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked by hand from Penner's formulas, overshoot 1.70158.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InQuad, 0.2f, 0.04f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.2f, 0.36f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.08769750f},
      {Ease::InBack, 0.8f, 0.29419776f},
      {Ease::OutBack, 0.5f, 1.08769750f},
      {Ease::InOutBack, 0.25f, -0.09968184f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InOutBack, 0.75f, 1.09968184f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
    // No overshoot is passed, so the Back rows depend on the default. InBack at 0.5, for example,
    // is 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975.
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 2e-6f);
  }
}

// Out is In mirrored through the centre, and InOut is its own mirror image;
// holds for any overshoot, so it also pins the custom-overshoot formulas.
TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
  const std::pair<Ease, Ease> pairs[] = {
      {Ease::InQuad, Ease::OutQuad}, {Ease::InSine, Ease::OutSine}, {Ease::InBack, Ease::OutBack}};
  for (const float s : {kDefaultOvershoot, 0.5f, 4.0f}) {
    for (int i = 0; i <= 20; ++i) {
      const float t = static_cast<float>(i) / 20.0f;
      // For example, OutQuad at 0.2 is 0.36, which is 1 minus InQuad at 0.8, or 1 - 0.64.
      for (const auto& [in, out] : pairs)
        EXPECT_NEAR(ApplyEase(out, t, s), 1.0f - ApplyEase(in, 1.0f - t, s), 1e-5f) << t;
      for (const Ease e : {Ease::InOutQuad, Ease::InOutSine, Ease::InOutBack})
        EXPECT_NEAR(ApplyEase(e, t, s), 1.0f - ApplyEase(e, 1.0f - t, s), 1e-5f) << t;
    }
  }
}

// The lowest point of InBack: t = 2s / (3(s + 1)), value -4s^3 / (27(s + 1)^2).
float InBackMinimum(float s) { return -4.0f * s * s * s / (27.0f * (s + 1.0f) * (s + 1.0f)); }

TEST(EaseTest, BackEasesOvershootByTheirParameter) {
  for (const float s : {kDefaultOvershoot, 4.0f}) {
    SCOPED_TRACE(s);
    float lowIn = std::numeric_limits<float>::max();
    float highOut = std::numeric_limits<float>::lowest();
    // These two start at the curve's end values, not at the float limits, so the strict
    // comparisons below pass only if a sample really fell outside the range.
    float lowInOut = 0.0f;
    float highInOut = 1.0f;
    // The curve is flat around its extreme, so samples 0.0001 apart miss the true value by far
    // less than the 1e-5 allowed.
    for (int i = 0; i <= 10000; ++i) {
      const float t = static_cast<float>(i) / 10000.0f;
      lowIn = std::fmin(lowIn, ApplyEase(Ease::InBack, t, s));
      highOut = std::fmax(highOut, ApplyEase(Ease::OutBack, t, s));
      lowInOut = std::fmin(lowInOut, ApplyEase(Ease::InOutBack, t, s));
      highInOut = std::fmax(highInOut, ApplyEase(Ease::InOutBack, t, s));
    }
    EXPECT_NEAR(lowIn, InBackMinimum(s), 1e-5f);
    EXPECT_NEAR(highOut, 1.0f - InBackMinimum(s), 1e-5f);
    EXPECT_LT(lowInOut, 0.0f);
    EXPECT_GT(highInOut, 1.0f);
    // InOutBack has no closed form here; its dip below 0 must match its rise above 1.
    EXPECT_NEAR(lowInOut, -highInOut + 1.0f, 1e-5f);
  }
  // The standard value is the one that swings 10%.
  EXPECT_NEAR(InBackMinimum(kDefaultOvershoot), -0.1f, 1e-4f);
  // -4 * 64 / (27 * 25) = -256 / 675, about -0.379259.
  EXPECT_NEAR(InBackMinimum(4.0f), -0.37925926f, 1e-6f);
  // No overshoot leaves a plain cubic that never leaves [0, 1].
  for (const float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(ApplyEase(Ease::InBack, t, 0.0f), t * t * t, 1e-6f);
}

}  // namespace
}  // namespace engine
