// Where the game sits in a window: the largest 9:16 rectangle that fits,
// centred, with bars on the remaining sides. Window pixels have y down from
// the top left; the game's screen (engine::Screen) has y up from the game
// area's lower left, so points are flipped on the way in.
#pragma once

#include "engine/math.h"

namespace platform {

struct GameViewport {
  static constexpr int kAspectWidth = 9;
  static constexpr int kAspectHeight = 16;

  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;

  static GameViewport Fit(int windowWidth, int windowHeight);

  bool Contains(engine::Vec2 window) const;
  // A window pixel position to the game's screen (may lie outside it).
  engine::Vec2 ToScreen(engine::Vec2 window) const;
  // The game's screen to window pixels.
  engine::Vec2 ToWindow(engine::Vec2 screen) const;
};

}  // namespace platform
