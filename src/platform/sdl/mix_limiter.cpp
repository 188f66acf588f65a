/*
 * Scales a frame down whenever the envelope, which is carried over from one call to the next, is
 * above the ceiling.
 */
#include "platform/sdl/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

// At 44100 frames a second the envelope falls to 1/e in 5292 frames. Values below 1 are raised,
// which avoids a division by zero.
MixLimiter::MixLimiter(int sampleRate, int channels)
    : channels_(std::max(channels, 1)),
      release_(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void MixLimiter::Process(float* samples, int count) {
  // An incomplete last frame stays untouched.
  for (int frame = 0; frame + channels_ <= count; frame += channels_) {
    float peak = 0.0f;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(samples[frame + c]));
    // Follows a rise at once, a fall slowly: the gain never lets a peak through.
    envelope_ = std::max(peak, envelope_ * release_);
    if (envelope_ <= kCeiling) continue;
    // An envelope of 1.84 halves all channels alike, keeping their balance.
    const float gain = kCeiling / envelope_;
    for (int c = 0; c < channels_; ++c) samples[frame + c] *= gain;
  }
}

void MixLimiter::PostMix(void* user, unsigned char* stream, int bytes) {
  static_cast<MixLimiter*>(user)->Process(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace platform
