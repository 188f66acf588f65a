// A sprite to draw, as data: which sprite (by name; empty draws nothing), its
// tint, flips and sorting. The renderer draws it at its object's transform;
// tweens drive its colour through ColorTarget.
//
// Size: an explicit size (for sliced or tiled drawing) wins, else the size
// registered for the sprite in SpriteRegistry, else zero. bounds() is that
// size scaled by the object's lossy scale around its pivot, in world units;
// rotation is ignored (board pieces do not turn far enough to matter).
#pragma once

#include <string>
#include <utility>

#include "engine/bounds.h"
#include "engine/color_target.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class SpriteRenderer : public Component, public ColorTarget {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }

  Vec2 spriteSize() const;  // unscaled, see above
  Bounds bounds() const;

  std::string sprite;
  Color color;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Vec2 size;  // zero: the sprite's registered size
};

}  // namespace engine
