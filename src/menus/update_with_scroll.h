// Moves its own object up by the height Content moved, times Speed: a
// layer that scrolls with the map at its own pace (Speed below 1 lags
// behind, as far-away things do).
#pragma once

#include "engine/math.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Transform;
}

class UpdateWithScroll : public mProject::BaseUIComp {
 public:
  engine::Transform* Content = nullptr;
  float Speed = 1.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Vec3 _oldPosition;
};
