// The panel the board sits on: a soft shadow cast down and to the right, and
// a wooden frame around the board's outline (FxArt's "board_shadow" and
// "board_frame", nine-sliced to the board). Drawn by the renderer under the
// board's tiles; nothing when no level is running.
#pragma once

#include <array>

#include <SDL.h>

#include "engine/math.h"
#include "engine/rect.h"

class itemGrid;

namespace platform {

class BoardPanel {
 public:
  static constexpr engine::Vec2 kShadowOffset{0.1f, -0.16f};  // world units: light from the upper left

  // A nine-sliced picture of the panel and where it goes, in view pixels.
  struct Piece {
    const char* sprite;
    SDL_FRect dst;
    float border;  // view pixels of each nine-slice edge
  };

  // The board's box in the world (its outline included), if a level runs.
  static bool Bounds(const itemGrid* board, engine::Rect& out);
  // The shadow, then the frame, for the box whose corners are upperLeft
  // and lowerRight (view pixels); the renderer draws them nine-sliced, so
  // a board that holds its size gets one laid-out copy of each.
  static std::array<Piece, 2> Pieces(engine::Vec2 upperLeft, engine::Vec2 lowerRight, float pixelsPerUnit);
};

}  // namespace platform
