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
//
// Recorded and replayed plays (--record FILE, --replay FILE) run the game on
// the fixed 1/60 s clock instead of the real one, started as the runner's
// session starts it (GameSteps, on a SessionHost), so that what the file
// holds, every input with its frame, is all a replay needs: the loop keeps
// the fixed-step game to 60 frames a second of real time (a slow machine
// slows the game down rather than skipping), the window keeps its size (the
// positions are in the game's screen), and the calendar stands still but
// for the time away while minimised, which is recorded. --record goes on
// the player's store and data as usual, its header holding the store as it
// began; --replay runs on that store in memory and a scratch data folder,
// takes no input of the player's, and holds still on the last frame.
#pragma once

#include "platform/sdl/app_options.h"

namespace platform {

class WindowApp {
 public:
  // Exit status: 0 closed normally, 1 a bad level (one line names it) or no window.
  static int Run(const AppOptions& options);
};

}  // namespace platform
