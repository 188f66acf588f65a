// One procedurally drawn sprite, ready to become a texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace platform {

struct ArtImage {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
  engine::Vec2 size;               // world units at scale 1
  engine::Vec2 pivot{0.5f, 0.5f};  // fractions, from the lower left as SpriteInfo has it
  int border = 0;                  // nine-slice border in pixels; 0: stretch the whole picture
};

}  // namespace platform
