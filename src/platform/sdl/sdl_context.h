// SDL and its libraries for the app's life: SDL itself, SDL2_ttf, SDL2_image
// and the SDL2_mixer device. Offscreen runs need no display and no sound
// card: they use no window (a software renderer on a surface) and SDL's
// "dummy" audio driver, whatever the environment says.
//
// The mixer mixes in 32-bit float (SDL converts for the device), so layered
// sounds add up past full scale unclamped and MixLimiter, its post-mix
// stage, brings them back under the ceiling instead of clipping.
//
// A mixer device that will not open is not fatal: the game keeps the
// recording audio backend and a warning says why.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/mix_limiter.h"

namespace platform {

class SdlContext {
 public:
  enum class Mode { Window, Offscreen };

  explicit SdlContext(Mode mode);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool audioOpen() const { return audio_; }

 private:
  std::string error_;
  bool sdl_ = false;
  bool ttf_ = false;
  bool image_ = false;
  bool audio_ = false;
  std::unique_ptr<MixLimiter> limiter_;  // read by the audio thread while the mixer is open
};

}  // namespace platform
