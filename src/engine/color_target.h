// Anything with a tint that colour and alpha tweens can drive: sprite
// renderers, texts, interface images.
#pragma once

#include "engine/math.h"

namespace engine {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(const Color& color) = 0;
};

}  // namespace engine
