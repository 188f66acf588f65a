// One line of a drawing catalogue: a sprite name, its size and the painter
// that fills a raster of that size (times the pixels per unit).
#pragma once

#include <string>

#include "engine/math.h"
#include "platform/sdl/raster.h"

namespace platform {

struct ArtEntry {
  std::string name;
  engine::Vec2 size;               // world units
  void (*draw)(Raster&, int) = nullptr;
  int param = 0;                   // handed to draw (a colour index, a variant)
  int border = 0;                  // nine-slice border in pixels
  float pixelsPerUnit = 0.0f;      // 0: SpriteArt::kPixelsPerUnit; less for big pictures drawn stretched
  engine::Vec2 pivot{0.5f, 0.5f};  // fractions from the lower left, as SpriteInfo has them
};

}  // namespace platform
