/*
 * Keeps the scene's list of live cameras, picks the main one and converts points between screen,
 * viewport and world. Conversions rest on two rectangles: pixelRect, the part of the screen drawn
 * into, and worldRect, the world area shown there, with viewport fractions linking them. Both are
 * worked out anew on each call, so a moved camera or resized screen counts at once.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/screen.h"

namespace engine {
namespace {

// Depth first, a parent before its children. An inactive object ends the search of its whole
// subtree.
Camera* FindCamera(const GameObject& o, bool wantMainTag) {
  if (!o.activeInHierarchy()) return nullptr;
  if (Camera* c = o.GetComponent<Camera>(); c != nullptr && c->isActiveAndEnabled())
    if (!wantMainTag || o.tag == "MainCamera") return c;
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (Camera* c = FindCamera(*o.GetChild(i), wantMainTag)) return c;
  return nullptr;
}

}  // namespace

Camera* Camera::main() {
  const Scene* scene = Scene::Active();
  return scene != nullptr ? MainOf(*scene) : nullptr;
}

void Camera::OnEnable() { scene().liveCameras_.push_back(this); }

void Camera::OnDisable() {
  std::vector<Camera*>& live = scene().liveCameras_;
  // Erasing keeps the others in order; a camera not in the list changes nothing.
  if (const auto it = std::find(live.begin(), live.end(), this); it != live.end()) live.erase(it);
}

Camera* Camera::MainOf(const Scene& scene) {
  // The walk finds exactly the live cameras, in tree order: with one there
  // is nothing to choose.
  const std::vector<Camera*>& live = scene.liveCameras();
  if (live.size() <= 1) return live.empty() ? nullptr : live.front();
  // Tagged cameras get a full pass first, so one deep in the last root still beats an untagged one
  // in the first.
  for (const bool wantTag : {true, false})
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
      if (Camera* c = FindCamera(*scene.GetRoot(i), wantTag)) return c;
  return nullptr;
}

Rect Camera::pixelRect() const {
  const Screen& screen = scene().Service<Screen>();
  const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  // Clamped to the screen, as an engine does with a viewport reaching past it.
  const float x0 = mathf::Clamp01(rect.x), y0 = mathf::Clamp01(rect.y);
  // The far edge is clamped, not the width: x 0.5 with width 0.8 ends at 1, which on a 1000 pixel
  // wide screen covers pixels 500 to 1000.
  const float x1 = mathf::Clamp01(rect.x + rect.width), y1 = mathf::Clamp01(rect.y + rect.height);
  return Rect::MinMax(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(pixelRect().width))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(pixelRect().height))); }

float Camera::aspect() const {
  if (aspectOverride > 0.0f) return aspectOverride;
  const Rect r = pixelRect();
  // Sides count as at least one pixel, so an empty rect still gives a finite, non-zero aspect.
  return std::max(r.width, 1.0f) / std::max(r.height, 1.0f);
}

Rect Camera::worldRect() const {
  const Vec3 c = transform().position();
  // These are half sizes: orthographicSize 5 at aspect 2 shows 20 by 10 units.
  const float h = orthographicSize, w = orthographicSize * aspect();
  return {c.x - w, c.y - h, 2.0f * w, 2.0f * h};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  const Rect r = pixelRect();
  // The one-pixel floor avoids dividing by zero. ViewportToScreenPoint must use the same floor, or
  // the two stop being inverses.
  return {(screen.x - r.x) / std::max(r.width, 1.0f), (screen.y - r.y) / std::max(r.height, 1.0f), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * std::max(r.width, 1.0f), r.y + viewport.y * std::max(r.height, 1.0f), viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const Rect view = worldRect();
  return {view.x + viewport.x * view.width, view.y + viewport.y * view.height,
          transform().position().z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Rect view = worldRect();
  return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Camera::ScreenMap Camera::screenMap() const {
  ScreenMap map{worldRect(), pixelRect()};
  // ScreenMap multiplies by these sides unchecked, so the floor of the viewport conversions is
  // applied here.
  map.screen.width = std::max(map.screen.width, 1.0f);
  map.screen.height = std::max(map.screen.height, 1.0f);
  return map;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec2 s = screenMap()({world.x, world.y});
  return {s.x, s.y, world.z - transform().position().z};
}

}  // namespace engine
