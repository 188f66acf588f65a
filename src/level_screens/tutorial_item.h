// Marks a menu element that a menu tutorial step points its arrow at. Each
// registers itself in TutorialManager::TutorialItems while it exists.
#pragma once

#include "level_screens/tutorial_state.h"
#include "menus/base_ui_comp.h"

class TutorialItem : public mProject::BaseUIComp {
 public:
  TutorialState State = TutorialState::None;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
