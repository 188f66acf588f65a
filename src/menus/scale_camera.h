// Keeps the game area of the camera on its object at 9:16: the camera draws
// into the largest 9:16 part of the screen, centred, with bars above and below
// on a narrower screen and left and right on a wider one (a 9:16 screen has
// no bars). Set once, when started: the screen of a phone keeps its size.
//
// followScreen (off by default) sets it again whenever the screen's
// resolution changes, for a desktop window that the player resizes.
#pragma once

#include "engine/component.h"
#include "engine/rect.h"

class ScaleCamera : public engine::Component {
 public:
  static constexpr float kAspect = 0.5625f;  // 9 / 16

  // The camera's viewport rectangle (fractions of the screen) for a screen of this size.
  static engine::Rect ViewportFor(float screenWidth, float screenHeight);

  void Apply();

  bool followScreen = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  unsigned screenRevision_ = 0;
};
