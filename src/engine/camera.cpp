#include "engine/camera.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/screen.h"

namespace engine {
namespace {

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

Camera* Camera::MainOf(const Scene& scene) {
  for (const bool wantTag : {true, false})
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
      if (Camera* c = FindCamera(*scene.GetRoot(i), wantTag)) return c;
  return nullptr;
}

int Camera::pixelWidth() const { return scene().Service<Screen>().width(); }
int Camera::pixelHeight() const { return scene().Service<Screen>().height(); }

float Camera::aspect() const {
  if (aspectOverride > 0.0f) return aspectOverride;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Rect Camera::worldRect() const {
  const Vec3 c = transform().position();
  const float h = orthographicSize, w = orthographicSize * aspect();
  return {c.x - w, c.y - h, 2.0f * w, 2.0f * h};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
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

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace engine
