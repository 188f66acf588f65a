/*
 * Holds the display's size and safe area as a scene service, so each scene has its own.
 */
#include "engine/screen.h"

#include <algorithm>
#include <cassert>

namespace engine {

Screen& Screen::Current() {
  Scene* scene = Scene::Active();
  assert(scene != nullptr && "Screen::Current() needs an active scene");
  return scene->Service<Screen>();
}

void Screen::SetResolution(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared after raising to one, so setting the same effective size again leaves revision_
  // alone.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  ++revision_;
}

Rect Screen::safeArea() const {
  if (safeArea_.width <= 0.0f || safeArea_.height <= 0.0f)
    return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
  return safeArea_;
}

}  // namespace engine
