// The interface bootstrap, beside the screen stack on the interface canvas.
// When created it asks the front end for 60 frames a second and the camera
// for orthographic transparency sorting. When it starts it opens the first
// screen: with the level-editor launch switch set ("IsEditorPlay" = 1) the
// in-level display, clearing the switch and starting the editor's level at
// once (GameController::StartGame(false)); otherwise the splash
// "StartLoading", which leads to the main menu.
#pragma once

#include "common/manual_singleton.h"

class UiManager : public ManualSingleton<UiManager> {
 public:
  static constexpr int kFrameRate = 60;

 protected:
  void Awake() override;
  void Start() override;
};
