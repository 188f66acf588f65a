// An interface picture drawn from a texture by name with a texture
// rectangle: uvRect in fractions of the texture (x, y from the lower left,
// width, height), repeating outside 0..1, so moving uvRect scrolls the
// picture inside its rectangle. See Graphic for tint and hit testing.
#pragma once

#include <string>
#include <utility>

#include "engine/graphic.h"
#include "engine/rect.h"

namespace engine {

class RawImage : public Graphic {
 public:
  RawImage() = default;
  explicit RawImage(std::string textureName) : texture(std::move(textureName)) {}

  std::string texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
