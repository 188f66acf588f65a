// An orthographic 2D camera: it looks along +z from its object's position
// (rotation ignored) and shows orthographicSize world units above and below
// its centre, and aspect() times that sideways. The aspect follows the
// Screen unless aspectOverride is above zero.
//
// rect is the part of the screen the camera draws into, as fractions of the
// screen (x, y of its lower left, width, height; the whole screen by
// default); pixelRect is the same in pixels. The aspect, pixelWidth and
// pixelHeight are those of that part, so a letterboxed camera keeps its
// proportions.
//
// Screen points are pixels from the screen's lower left; viewport points go
// 0..1 across the camera's rect (a screen point on a bar lies outside 0..1). A point's z is its distance in front of the camera:
// ScreenToWorldPoint puts the world point at camera z + screen z, and
// WorldToScreenPoint reports world z - camera z.
//
// main(): the enabled camera tagged "MainCamera" in the active scene, else the
// first enabled camera, else null.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect.h"

namespace engine {

class Scene;

class Camera : public Component {
 public:
  static Camera* main();
  static Camera* MainOf(const Scene& scene);

  float aspect() const;
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // What it shows, in world units.
  Rect worldRect() const;

  // World to screen points with the camera's rects read once, for many
  // points a frame (each read walks the transform and the screen); the
  // same sums as WorldToScreenPoint.
  struct ScreenMap {
    Rect world, screen;  // screen's sides at least a pixel
    Vec2 operator()(Vec2 p) const {
      return {screen.x + (p.x - world.x) / world.width * screen.width,
              screen.y + (p.y - world.y) / world.height * screen.height};
    }
  };
  ScreenMap screenMap() const;

  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;

  void OnEnable() override;
  void OnDisable() override;

  float orthographicSize = 5.0f;
  float aspectOverride = 0.0f;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  // How see-through sprites are ordered; the renderer sorts by depth either way.
  enum class TransparencySortMode { Default, Perspective, Orthographic };
  TransparencySortMode transparencySortMode = TransparencySortMode::Default;
};

}  // namespace engine
