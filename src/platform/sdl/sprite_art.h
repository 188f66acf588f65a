// The game's pictures, drawn at start-up: no image files, every sprite the
// game names is painted here from shapes (see Raster).
//
//   boxes         "box_<colour>" and its hint looks "box_<colour>_rocket",
//                 "box_<colour>_bomb", "box_<colour>_disc" (colour: blue,
//                 green, yellow, pink, red); "box_outer", the glow around a
//                 box sliding into a power-up
//   power-ups     "rocket_row", "rocket_column", "bomb", "disc_<colour>",
//                 "disc_rainbow" (also as "disc_color")
//   board         "tile_dark", "tile_light", "border/<piece>" (see BorderArt),
//                 "waffle", "spider", "spider_web", "cage"
//   effects       "effect_spark", "effect_star", "effect_ring", "effect_shard",
//                 "effect_smoke", "effect_glow"
//   interface     see UiArt
//
// Sizes are world units at scale 1 (interface sprites: a hundredth of their
// canvas size, as images take them). A name with no drawing gets a
// placeholder: a magenta and grey checker on which the front end writes the
// name, so a missing picture is obvious and never invisible.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/art_image.h"

namespace platform {

class SpriteArt {
 public:
  static constexpr float kPixelsPerUnit = 128.0f;
  static constexpr engine::Vec2 kPlaceholderSize{1.0f, 1.0f};

  // Every name with a drawing, sorted.
  static std::vector<std::string> Names();
  static bool Has(std::string_view name);
  static std::optional<ArtImage> Draw(std::string_view name);
  // The same drawing at scale times its own resolution (the size in world
  // units stays), for copies that should not have to shrink it.
  static std::optional<ArtImage> Draw(std::string_view name, float scale);
  // The same drawing painted width x height pixels (a border piece: at the
  // scale of its height), for copies that should not be scaled at all.
  static std::optional<ArtImage> DrawAt(std::string_view name, int width, int height);
  static ArtImage Placeholder(std::string_view name, engine::Vec2 size);

  // Registers the size and pivot of every drawing with engine::SpriteRegistry,
  // leaving names the game registered itself alone.
  static void RegisterSizes();

  // Box colour by the game's colour index (0 blue .. 4 red); grey otherwise.
  static engine::Color BoxColor(int colorIndex);
  static const char* ColorName(int colorIndex);  // "blue" .. "red"; "" otherwise
};

}  // namespace platform
