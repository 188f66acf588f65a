// The display the scene draws to, in pixels, origin at the lower left, y up
// (the SDL front end flips its y-down coordinates before passing them on).
// Tests and the front end set the resolution; canvases and cameras read it.
// Defaults to the portrait reference size, 1080 x 1920.
//
// safeArea is the part not covered by notches or rounded corners; an empty
// one means the whole screen.
#pragma once

#include "engine/rect.h"
#include "engine/scene.h"

namespace engine {

class Screen final : public SceneService {
 public:
  explicit Screen(Scene& /*scene*/) {}

  // The active scene's screen (created with the defaults on first use).
  static Screen& Current();

  int width() const { return width_; }
  int height() const { return height_; }
  // Sizes below one pixel are raised to one so that aspect ratios stay finite.
  void SetResolution(int width, int height);

  Rect safeArea() const;
  void SetSafeArea(const Rect& area) { safeArea_ = area; }

  // Bumped by every change of resolution, so dependents can tell cheaply.
  unsigned revision() const { return revision_; }

 private:
  int width_ = 1080;
  int height_ = 1920;
  Rect safeArea_;
  unsigned revision_ = 1;
};

}  // namespace engine
