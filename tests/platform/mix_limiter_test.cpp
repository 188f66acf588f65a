#include "platform/sdl/mix_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr int kRate = 44100;

// Stereo frames of a tone of amplitude a for seconds.
void Tone(std::vector<float>& out, float a, float seconds, float hz = 220.0f) {
  const int frames = static_cast<int>(seconds * kRate);
  for (int k = 0; k < frames; ++k) {
    const float v = a * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(k) / kRate);
    out.push_back(v);
    out.push_back(v);
  }
}

float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
  float peak = 0.0f;
  for (std::size_t k = from; k < to && k < s.size(); ++k) peak = std::max(peak, std::fabs(s[k]));
  return peak;
}

TEST(MixLimiter, ASoundUnderTheCeilingPassesUnchanged) {
  std::vector<float> in;
  Tone(in, 0.5f, 0.2f);
  std::vector<float> out = in;
  MixLimiter limiter(kRate, 2);
  limiter.Process(out.data(), static_cast<int>(out.size()));
  EXPECT_EQ(out, in);
}

TEST(MixLimiter, LayeredBlastsStayUnderTheCeilingAndTheQuietAfterComesBack) {
  // Three blasts at full scale on top of each other (what float mixing sums
  // to), then a quiet tone.
  std::vector<float> mix;
  Tone(mix, 2.7f, 0.3f, 90.0f);
  const std::size_t loudEnd = mix.size();
  Tone(mix, 0.3f, 0.6f);
  MixLimiter limiter(kRate, 2);
  // In the device's small buffers, as the mixer hands them over.
  for (std::size_t at = 0; at < mix.size(); at += 2048)
    limiter.Process(mix.data() + at, static_cast<int>(std::min<std::size_t>(2048, mix.size() - at)));
  EXPECT_LE(Peak(mix, 0, mix.size()), MixLimiter::kCeiling + 1e-6f) << "nothing clips";
  EXPECT_GT(Peak(mix, 0, loudEnd), MixLimiter::kCeiling * 0.9f) << "the blast stays loud, just not clipped";
  // Half a second after the blast the quiet tone is back at its level.
  const std::size_t tail = loudEnd + static_cast<std::size_t>(0.5f * kRate) * 2;
  EXPECT_NEAR(Peak(mix, tail, mix.size()), 0.3f, 0.01f);
}

}  // namespace
}  // namespace platform
