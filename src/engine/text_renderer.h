// A line of world text to draw, as data (score pop-ups, labels): the text,
// its tint, font size, alignment about the object's position and sorting.
// Tweens drive its colour through ColorTarget.
#pragma once

#include <string>
#include <utility>

#include "engine/color_target.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextRenderer : public Component, public ColorTarget {
 public:
  TextRenderer() = default;
  explicit TextRenderer(std::string value) : text(std::move(value)) {}

  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }

  std::string text;
  std::string font;  // empty: the renderer's default font
  Color color;
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::Center;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace engine
