// The wheel's level hint: whenever shown, "Reach Level N to get 1 Spin" for
// the next multiple of 20 above the furthest unlocked level; its close
// button plays the click and hides it.
#pragma once

#include <string>

#include "engine/event.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class HintWheelScript : public mProject::BaseUIComp {
 public:
  static std::string LevelText(int maxLevelPlayed);
  void closeButton();

  engine::Text* level = nullptr;
  engine::Button* close = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Subscription close_;
};
