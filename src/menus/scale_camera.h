// Keeps the game area of the camera on its object at 9:16: the camera draws
// into the largest 9:16 part of the screen, centred, with bars above and below
// on a narrower screen and left and right on a wider one (a 9:16 screen has
// no bars). Set when started.
//
// The screen of a phone never changes size; a desktop window does, so the
// rectangle is set again whenever the screen's resolution changes.
#pragma once

#include "engine/component.h"
#include "engine/rect.h"

class ScaleCamera : public engine::Component {
 public:
  static constexpr float kAspect = 0.5625f;  // 9 / 16

  // The camera's viewport rectangle (fractions of the screen) for a screen of this size.
  static engine::Rect ViewportFor(float screenWidth, float screenHeight);

  void Apply();

 protected:
  void Start() override;
  void Update() override;

 private:
  unsigned screenRevision_ = 0;
};
