// Interface text: the string, its font (empty: the renderer's default), size
// in canvas units, tint and where it sits in its rectangle. The renderer
// lays it out; see Graphic for tint and hit testing.
#pragma once

#include <string>
#include <utility>

#include "engine/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string value) : text(std::move(value)) {}

  std::string text;
  std::string font;
  float fontSize = 36.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Counters: shrink to stay on one line inside the rectangle rather than
  // wrapping a long number onto a second line nobody can see.
  bool bestFit = false;
};

}  // namespace engine
