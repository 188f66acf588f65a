// SDL and its libraries for the app's life: SDL itself, SDL2_ttf, SDL2_image
// and the SDL2_mixer device. Offscreen runs need no display and no sound
// card: they use no window (a software renderer on a surface) and SDL's
// "dummy" audio driver, whatever the environment says.
//
// A mixer device that will not open is not fatal: the game keeps the
// recording audio backend and a warning says why.
#pragma once

#include <string>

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
};

}  // namespace platform
