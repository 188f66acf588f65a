// A tab of the wheel's guide. With Objs (0 the selected look, 1 the
// unselected one) the looks switch and the mask is switched off when
// created; without, the mask covers the tab while it is off.
#pragma once

#include <array>

#include "menus/base_ui_comp.h"

namespace engine {
class Button;
class GameObject;
class RectMask2D;
}  // namespace engine

class SpinButtonTab : public mProject::BaseUIComp {
 public:
  void SetOn();
  void SetOff();
  bool HasObjs() const { return Objs[0] != nullptr && Objs[1] != nullptr; }

  engine::RectMask2D* Mask = nullptr;
  std::array<engine::GameObject*, 2> Objs{};
  engine::Button* button = nullptr;  // the tab's own button

 protected:
  void Awake() override;
};
