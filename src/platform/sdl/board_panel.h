// The panel the board sits on: a soft shadow cast down and to the right, and
// a wooden frame around the board's outline (FxArt's "board_shadow" and
// "board_frame", nine-sliced to the board). Drawn by the renderer under the
// board's tiles; nothing when no level is running.
#pragma once

#include <SDL.h>

#include "engine/math.h"
#include "engine/rect.h"
#include "platform/sdl/sprite_textures.h"

class itemGrid;

namespace platform {

class BoardPanel {
 public:
  static constexpr engine::Vec2 kShadowOffset{0.1f, -0.16f};  // world units: light from the upper left

  BoardPanel(SDL_Renderer* renderer, SpriteTextures& sprites) : renderer_(renderer), sprites_(&sprites) {}

  // The board's box in the world (its outline included), if a level runs.
  static bool Bounds(const itemGrid* board, engine::Rect& out);
  // upperLeft, lowerRight: the box's corners in view pixels.
  void Draw(engine::Vec2 upperLeft, engine::Vec2 lowerRight, float pixelsPerUnit);

 private:
  void Sliced(const char* sprite, const SDL_FRect& dst, float borderPixels);

  SDL_Renderer* renderer_;
  SpriteTextures* sprites_;
};

}  // namespace platform
