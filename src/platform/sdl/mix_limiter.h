// The mixer's last stage: a peak limiter over the mixed float stream, so
// blasts layered on one another get quieter together instead of clipping.
// The mixer runs in 32-bit float, whose sums are not clamped; this brings
// every sample under kCeiling with an instant attack (the gain falls in the
// sample a peak arrives) and a smooth release (kReleaseSeconds back to
// unity), so a single sound under the ceiling passes unchanged.
// Process runs on the audio thread: no allocation, no locks.
#pragma once

namespace platform {

class MixLimiter {
 public:
  static constexpr float kCeiling = 0.92f;
  static constexpr float kReleaseSeconds = 0.12f;

  explicit MixLimiter(int sampleRate = 44100, int channels = 2);
  // samples: interleaved frames of channels floats; count: all floats.
  void Process(float* samples, int count);
  float envelope() const { return envelope_; }

  // The SDL_mixer post-mix hook; user is a MixLimiter.
  static void PostMix(void* user, unsigned char* stream, int bytes);

 private:
  int channels_;
  float release_;  // the envelope's fall per frame, as a factor
  float envelope_ = 0.0f;
};

}  // namespace platform
