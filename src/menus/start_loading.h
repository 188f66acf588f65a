// The splash ("StartLoading", on the AlwaysOnTop layer): the game's title
// over its picture. One second after it is shown it plays "Hide" (the
// picture fades out over kHideSeconds), pushes the main menu beneath it and,
// once faded, closes and starts the menu music. It waits for nothing else:
// the saved data and the services come up with the scene.
#pragma once

#include "engine/routine.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class StartLoading : public mProject::BaseUIMenu {
 public:
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kHideSeconds = 0.3f;
  static constexpr const char* kAnimator = "StartLoading";

  engine::Animator* animator = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Run();
};
