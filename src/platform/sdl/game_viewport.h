// Where the game sits in a window: the part of the screen the main camera
// draws into (its rect, which the game's display fitting keeps at 9:16),
// with bars on the remaining sides. The engine's screen is the whole window
// (output pixels); window pixels have y down from the top left, the screen
// y up from the lower left, so points are flipped on the way in.
#pragma once

#include "engine/math.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace platform {

struct GameViewport {
  // The game area, window pixels.
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
  // The whole window (the engine's screen).
  int windowWidth = 1;
  int windowHeight = 1;

  // The camera's pixel rectangle in a window of this size; the whole window
  // without a camera.
  static GameViewport OfCamera(const engine::Camera* camera, int windowWidth, int windowHeight);
  // The scene's main camera's.
  static GameViewport OfScene(const engine::Scene& scene, int windowWidth, int windowHeight);

  bool Contains(engine::Vec2 window) const;
  // A window pixel position to the engine's screen (may lie outside the game area).
  engine::Vec2 ToScreen(engine::Vec2 window) const;
  // The engine's screen to window pixels.
  engine::Vec2 ToWindow(engine::Vec2 screen) const;
};

}  // namespace platform
