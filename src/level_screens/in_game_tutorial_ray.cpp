#include "level_screens/in_game_tutorial_ray.h"

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "level_screens/in_game_tutorial1.h"

void InGameTutorialRay::Update() {
  if (Manager == nullptr || !Manager->isShow || !engine::Input::GetMouseButtonDown(0)) return;
  const engine::Camera* cam = engine::Camera::MainOf(scene());
  if (cam == nullptr) return;
  const engine::Vec2 screen = engine::Input::mousePosition();
  // A booster step's button lies on the interface, not the board.
  if (Manager->OnTutorialScreenClick(screen)) return;
  // The board lies on z = 0 in front of the camera.
  const float distance = -cam->transform().position().z;
  const engine::Vec3 xy = cam->ScreenToWorldPoint({screen.x, screen.y, distance});
  Manager->OnTutorialRayCastClick({xy.x, xy.y});
}
