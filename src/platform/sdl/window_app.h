// The game in a desktop window: portrait, 540 x 960 by default, resizable,
// the game area kept at 9:16 with black bars; the real clock; the player's
// preferences on disk; sound through SDL2_mixer.
//
// The loop is the canonical SDL one: poll every event (input goes to the
// scene's pointer input), pause while minimised (as closing does), step the scene (which
// draws through its render callback), present, and wait out the rest of the
// frame when the display does not pace it (Application::targetFrameRate, 60
// when the game sets none).
//
// Until items carry colliders, a click with nothing under it for the pointer
// input goes straight to the item of the board cell it lands on (the same
// stopgap as the scripted taps, see TapScript).
//
// Closing the window is the application going to the background for good:
// the countdowns hear OnApplicationPause(true) and the preferences are saved.
#pragma once

#include "platform/sdl/app_options.h"

namespace platform {

class WindowApp {
 public:
  // Exit status: 0 closed normally, 1 a bad level (one line names it) or no window.
  static int Run(const AppOptions& options);
};

}  // namespace platform
