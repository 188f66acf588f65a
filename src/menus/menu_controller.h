// Switches the main menu between two interface trees: playButton hides the
// menu tree and shows the map with its extra tree. When it starts it does so
// when the preference "canvas" holds 1 (nothing in the game stores it).
#pragma once

#include "menus/base_ui_comp.h"

namespace engine {
class GameObject;
}  // namespace engine

class MenuController : public mProject::BaseUIComp {
 public:
  static constexpr const char* kCanvasKey = "canvas";

  void playButton();

  engine::GameObject* menucanvas = nullptr;
  engine::GameObject* mapCanvas = nullptr;
  engine::GameObject* AdditionalCanvas = nullptr;

 protected:
  void Start() override;
};
