// Scrolls a raw image's texture rectangle by the height Content moved,
// times Speed (in texture fractions per canvas unit): a backdrop that seems
// to move with the map without moving its rectangle.
#pragma once

#include "engine/math.h"
#include "engine/rect.h"
#include "menus/base_ui_comp.h"

namespace engine {
class RawImage;
class Transform;
}  // namespace engine

class UpdateOffsetWithScroll : public mProject::BaseUIComp {
 public:
  engine::Transform* Content = nullptr;
  float Speed = 1.0f;
  engine::RawImage* Img = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Vec3 _oldPosition;
  engine::Rect _rect;
};
