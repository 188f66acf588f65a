// An interface image: a sprite by name (empty draws a plain rectangle of the
// colour), stretched over its rectangle, with the fills of progress bars and
// timers. See Graphic for tint and hit testing; the fill does not change what
// is hit, only what is drawn.
//
// Native size: the sprite's registered size (SpriteRegistry, world units)
// at kPixelsPerUnit canvas units per world unit; zero without registration.
#pragma once

#include <string>
#include <utility>

#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/rect.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial
  // fills 0 bottom, 1 right, 2 top, 3 left (Radial90: the corners from the
  // lower left, clockwise).
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  static constexpr float kPixelsPerUnit = 100.0f;

  Image() = default;
  explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = mathf::Clamp01(amount); }

  Vec2 nativeSize() const;
  // sizeDelta = native size with the anchors closed to a point, as the
  // rectangle must not stretch to keep that size. No sprite info: unchanged.
  void SetNativeSize();

  // What a Filled image of a linear method draws, in local space (the
  // whole rectangle for the other types and methods).
  Rect filledRect() const;

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
