// Base of everything drawn on a canvas (images, texts): a tint and whether it
// takes presses. The renderer draws it over its RectTransform's rectangle
// with effectiveColor(), clipped to GetClipRect().
//
// Hit test: a graphic takes a press when it is enabled on an active object,
// raycastTarget is set, the point is inside its rectangle (an invisible,
// alpha 0 graphic still takes it), no canvas group above blocks raycasts and
// no mask above clips the point away. Without a RectTransform it takes none.
#pragma once

#include "engine/color_target.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public ColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }

  RectTransform* rectTransform() const;
  // The point against this graphic's own shape (its rectangle); groups and
  // masks are the raycaster's business.
  virtual bool ContainsScreenPoint(Vec2 screen) const;

  // color with its alpha multiplied by the canvas groups above.
  Color effectiveColor() const;
  // Intersection of the rectangles of the enabled masks above it, in screen
  // pixels; false when nothing clips it.
  bool GetClipRect(Rect& clip) const;

  Color color;
  bool raycastTarget = true;
};

}  // namespace engine
