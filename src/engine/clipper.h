// Base of the clipping components (Mask, RectMask2D): while enabled, what
// lies below its object is drawn and hit only inside its rectangle. Needs a
// RectTransform on the same object; without one it clips everything away.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect.h"

namespace engine {

class Clipper : public Component {
 public:
  // Screen pixels; the bounding box when rotated.
  Rect clipRect() const;
  // Exact, through rotation.
  bool Contains(Vec2 screen) const;
};

}  // namespace engine
