/*
 * Turns a camera's normalised rect into a rectangle of whole window pixels, at least 1 by 1, tests
 * points against it, and flips y between window and screen.
 */
#include "platform/sdl/game_viewport.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/rect.h"
#include "engine/scene.h"

namespace platform {

GameViewport GameViewport::OfCamera(const engine::Camera* camera, int windowWidth, int windowHeight) {
  GameViewport v;
  v.windowWidth = std::max(windowWidth, 1);
  v.windowHeight = std::max(windowHeight, 1);
  engine::Rect r{0.0f, 0.0f, 1.0f, 1.0f};
  if (camera != nullptr) r = camera->rect;
  const float w = static_cast<float>(v.windowWidth), h = static_cast<float>(v.windowHeight);
  // Whole pixels, rounded at the edges so that two bars of one window match.
  const int x0 = static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * w));
  // The width is the difference of two rounded edges, not a rounded width, so the left bar, the
  // game area and the right bar add up to the window.
  const int x1 = static_cast<int>(std::lround(std::clamp(r.x + r.width, 0.0f, 1.0f) * w));
  const int bottom = static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * h));
  const int top = static_cast<int>(std::lround(std::clamp(r.y + r.height, 0.0f, 1.0f) * h));
  v.x = x0;
  v.width = std::max(1, x1 - x0);
  // The rect's y grows upward, so the window's y is measured from the top edge: in a window 800
  // high, y 0 with height 0.75 gives top 600 and y 200.
  v.y = v.windowHeight - top;
  v.height = std::max(1, top - bottom);
  return v;
}

GameViewport GameViewport::OfScene(const engine::Scene& scene, int windowWidth, int windowHeight) {
  return OfCamera(engine::Camera::MainOf(scene), windowWidth, windowHeight);
}

bool GameViewport::Contains(engine::Vec2 window) const {
  return window.x >= static_cast<float>(x) && window.x < static_cast<float>(x + width) &&
         window.y >= static_cast<float>(y) && window.y < static_cast<float>(y + height);
}

engine::Vec2 GameViewport::ToScreen(engine::Vec2 window) const {
  return {window.x, static_cast<float>(windowHeight) - window.y};
}

// The same flip as ToScreen, which is its own inverse.
engine::Vec2 GameViewport::ToWindow(engine::Vec2 screen) const {
  return {screen.x, static_cast<float>(windowHeight) - screen.y};
}

}  // namespace platform
