// Sizes the rectangle of its object to the screen's safe area (the part not
// covered by notches and rounded corners; the whole screen on a desktop),
// centred on its parent: both anchors at the middle. Set when created.
//
// The safe area is in screen pixels while the rectangle is in canvas units:
// the size is the safe area's part of the canvas's own area (a letterboxed
// canvas covers less than the screen) divided by the canvas's scale factor,
// so on a desktop the rectangle is exactly the canvas. Not under a canvas, the
// pixels are taken as they are.
#pragma once

#include "engine/component.h"

class ScreenSafeArea : public engine::Component {
 public:
  void Apply();

 protected:
  void Awake() override;
};
